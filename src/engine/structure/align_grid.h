#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cytomarin {

// Two oligos laid side by side from their first letters: the first upper-cased, a row of
// "|" under every complementary position, the second upper-cased. The middle row is as
// long as the longer oligo.
std::array<std::string, 3> Align_grid(std::string_view s1, std::string_view s2);

}  // namespace cytomarin
