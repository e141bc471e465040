#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace cytomarin {

// A text read piece by piece, so that inputs of any size pass through in little memory.
class TextSource {
  public:
    virtual ~TextSource() = default;
    // Up to `capacity` characters into `buffer`; 0 only at the end. A failure to read
    // stops the action with the system's message.
    virtual std::size_t read(char* buffer, std::size_t capacity) = 0;
};

class StringSource : public TextSource {
  public:
    explicit StringSource(std::string_view text) : text_(text) {}
    std::size_t read(char* buffer, std::size_t capacity) override;

  private:
    std::string_view text_;
};

// An open file (standard input included); `name` is what a failure message names.
class FileSource : public TextSource {
  public:
    FileSource(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {}
    std::size_t read(char* buffer, std::size_t capacity) override;

  private:
    std::FILE* file_;
    std::string name_;
};

// A file opened by its path and closed with the source. A file that cannot be opened
// stops the action with the system's reason ("PATH: No such file or directory").
class PathSource : public TextSource {
  public:
    explicit PathSource(const std::filesystem::path& path);
    std::size_t read(char* buffer, std::size_t capacity) override {
        return source_.read(buffer, capacity);
    }

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    FileSource source_;
};

// UTF-8 text as a box holds it: the single-byte code page, line breaks as CR LF. The
// same text as converting the whole input at once, whatever the pieces.
class BoxTextSource : public TextSource {
  public:
    explicit BoxTextSource(TextSource& utf8) : utf8_(utf8) {}
    std::size_t read(char* buffer, std::size_t capacity) override;

  private:
    TextSource& utf8_;
    std::string carry_;      // bytes held back: an unfinished character or a final CR
    std::string converted_;  // converted text not yet handed out
    std::size_t handed_ = 0;
    bool ended_ = false;
};

// Reads a whole source into a string.
std::string read_all(TextSource& source);

}  // namespace cytomarin
