#pragma once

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

}  // namespace cytomarin
