#pragma once

#include <array>
#include <streambuf>

namespace cytomarin::front {

// What the command line writes to standard output goes through this buffer, straight to
// the file descriptor, which remembers why the first write that failed failed (a full
// disk, a closed file): by the time a stream reports a failure, the system's reason is
// long gone. While one lives, it is std::cout's buffer.
class StandardOutput : public std::streambuf {
  public:
    StandardOutput();
    ~StandardOutput() override;
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // The system's error number of the first write that failed; 0 while none did.
    int error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool write_out();

    std::array<char, 1 << 16> buffer_{};
    std::streambuf* previous_;
    int error_ = 0;
};

// Hands what was written to standard output to the system. A write that failed there stops
// the action with an error that says why, so that a script never takes a cut output for a
// whole one.
void flush_standard_output();

}  // namespace cytomarin::front
