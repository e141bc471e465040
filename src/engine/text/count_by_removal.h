#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cytomarin {

// Counts a pattern the way the design rules do: find its first occurrence, count it,
// delete it so that its neighbours close up, repeat. Occurrences formed by the closing
// up count too (CCGG holds two CG). The working copy keeps what is left, so several
// patterns can be counted one after the other on it.
int count_by_removal(std::string& working_copy, std::string_view pattern);

// The same count on a copy of `text`.
int count_by_removal(std::string_view text, std::string_view pattern);

// A working copy for counting by removal, kept on the stack for texts as short as
// primers and their contexts, so that the rules tested on every candidate allocate
// nothing.
class WorkingCopy {
  public:
    explicit WorkingCopy(std::string_view text);
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    // Counts `pattern` by removal and removes it.
    int remove_all(std::string_view pattern);
    std::string_view text() const { return {data_, size_}; }

  private:
    std::array<char, 64> local_;
    std::string heap_;
    char* data_;
    std::size_t size_;
};

}  // namespace cytomarin
