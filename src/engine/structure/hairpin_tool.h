#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cytomarin {

inline constexpr std::size_t kHairpinToolRows = 12;
inline constexpr std::size_t kHairpinToolColumns = 41;
inline constexpr std::size_t kHairpinToolLongestInput = 45;
// The fold of the last five letters reaches ten letters back.
inline constexpr std::size_t kHairpinToolShortestInput = 10;
inline constexpr std::string_view kHairpinToolTooShortMessage =
    "The sequence must hold at least 10 letters.";

// The hairpin tool's analysis: it counts every complementary pair of a fold,
// wherever it lies, and draws into a grid whose row 0 numbers the columns.
struct HairpinToolResult {
    int count_5n = 0;
    int count_4n = 0;
    int count_3n = 0;
    // Cells (a header cell holds a column number of one or two digits, any other cell
    // one character or nothing).
    std::array<std::array<std::string, kHairpinToolColumns>, kHairpinToolRows> grid;
};

// Analyses the typed text upper-cased and cut to its first 45 characters; characters
// other than A, C, G, T stay and simply never pair.
HairpinToolResult hairpin_tool_analysis(std::string_view typed_text);

}  // namespace cytomarin
