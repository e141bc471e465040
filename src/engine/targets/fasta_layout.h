#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cytomarin {

// Reads a FASTA text line by line for what keeps it from being read by position: two
// sequences of one name (an index keeps only the first, so the second could never be
// designed on), or lines of unequal length within a sequence (the position of a base is
// computed from the line length), the last line excepted.
class FastaLayoutCheck {
  public:
    // One line, without its line break (a CR before it is dropped).
    void add_line(std::string_view line);
    // What is wrong, in words, after the lines so far: the first fault found.
    const std::optional<std::string>& fault() const { return fault_; }

  private:
    void start_sequence(std::string_view header);

    std::size_t line_number_ = 0;
    std::unordered_map<std::string, std::size_t> header_lines_;  // by name
    std::string name_;                                           // of the sequence read now
    std::size_t width_ = 0;                                      // its first line's length
    std::size_t lines_ = 0;                                      // its lines read so far
    std::size_t short_line_ = 0;  // the number of a line shorter than the first, or 0
    std::size_t short_length_ = 0;
    std::optional<std::string> fault_;
};

}  // namespace cytomarin
