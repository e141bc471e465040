/*
 * Builds the hairpin tool's grid and counts for typed text, using fold_pair for the folds of the
 * last 5, 4 and 3 letters. Unlike Hairpin_3end, it counts every complementary pair of a fold, not
 * just an unbroken run, and each cell holds a whole string. kToolFolds links each fold to its grid
 * rows and, through a member pointer, to the count it raises, so a single loop fills all three.
 */
#include "engine/structure/hairpin_tool.h"

#include "engine/structure/base_pairing.h"
#include "engine/structure/hairpin_3end.h"
#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

struct ToolFold {
    int k;
    std::size_t letters_row;
    int HairpinToolResult::*count;
};
// The 5-letter block sits one row lower than in a design's long report, under the header.
constexpr ToolFold kToolFolds[] = {{5, 1, &HairpinToolResult::count_5n},
                                   {4, 5, &HairpinToolResult::count_4n},
                                   {3, 9, &HairpinToolResult::count_3n}};

void put(HairpinToolResult& r, std::size_t row, std::ptrdiff_t column, std::string text) {
    if (column >= 0 && column < std::ptrdiff_t(kHairpinToolColumns)) {
        r.grid[row][column] = std::move(text);
    }
}

}  // namespace

HairpinToolResult hairpin_tool_analysis(std::string_view typed_text) {
    const std::string s = to_upper(typed_text.substr(0, kHairpinToolLongestInput));
    const auto length = std::ptrdiff_t(s.size());
    HairpinToolResult result;
    // The header numbers from 1 the columns that hold letters in the 5-letter block.
    for (std::ptrdiff_t c = 0; c < length - 5; ++c)
        put(result, 0, c, std::to_string(c + 1));

    for (const auto& fold : kToolFolds) {
        for (std::ptrdiff_t c = 0; c < length - fold.k; ++c) {
            put(result, fold.letters_row, c, std::string(1, s[c]));
        }
        for (int i = 0; i < fold.k; ++i) {
            const FoldPair p = fold_pair(s.size(), fold.k, i);
            if (p.below >= 0)
                put(result, fold.letters_row + 2, p.above, std::string(1, s[p.below]));
            // A negative `above`, which occurs when the text is shorter than 2k - i letters, is
            // neither drawn nor counted.
            if (p.above >= 0 && complementary(s[p.above], s[p.below])) {
                put(result, fold.letters_row + 1, p.above, "|");
                ++(result.*fold.count);
            }
        }
    }
    return result;
}

}  // namespace cytomarin
