#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cytomarin {

// How far the 3' end folds back onto the letters just before it, for folds of the last 5,
// 4 and 3 letters. hairpin_5n counts the complementary pairs joined to the fold's turn;
// hairpin_4n and hairpin_3n those joined to the 3'-terminal letter.
struct HairpinCounts {
    int hairpin_5n = 0;
    int hairpin_4n = 0;
    int hairpin_3n = 0;

    bool operator==(const HairpinCounts&) const = default;
};

inline constexpr std::size_t kHairpinGridRows = 12;
inline constexpr std::size_t kHairpinGridColumns = 46;

struct THairpinResult {
    HairpinCounts counts;
    // Rows 0-2, 5-7 and 9-11 hold the folds of 5, 4 and 3 letters: the letters before
    // the fold, the marks "|" of the pairs, the folded letters under their partners.
    std::array<std::string, kHairpinGridRows> hairpin_grid;
};

// The counts alone, for the searches that test thousands of candidates. The oligo is
// upper case; letters before its start never pair.
HairpinCounts Hairpin_3end_counts(std::string_view oligo);

// The counts and the drawing printed in the report.
THairpinResult Hairpin_3end(std::string_view oligo);

// Pair i (0 = the 3'-terminal letter) of the fold of the last k letters: the letter
// above and the folded letter below, as 0-based positions (negative: before the start).
struct FoldPair {
    std::ptrdiff_t above;
    std::ptrdiff_t below;
};
FoldPair fold_pair(std::size_t length, int k, int i);

}  // namespace cytomarin
