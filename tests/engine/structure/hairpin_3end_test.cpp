/*
 * Checks the 3'-end hairpin counts of folds with 5, 4 and 3 pairs, counted in two ways.
 * Hairpin_3end_counts and Hairpin_3end count only runs joined to the counting end, while
 * hairpin_tool_analysis counts every complementary pair of the fold. The drawn fold grids and the
 * tool's numbered grid, cut at 45 letters, are checked too.
 */
#include "engine/structure/hairpin_3end.h"

#include <gtest/gtest.h>

#include "engine/structure/hairpin_tool.h"

namespace cytomarin {
namespace {

std::string row(std::string text) {
    text.resize(kHairpinGridColumns, ' ');
    return text;
}

TEST(Hairpin3end, WorkedExamplesInBothWaysOfCounting) {
    struct Case {
        const char* oligo;
        HairpinCounts design;  // runs joined to the counting end
        HairpinCounts tool;    // every complementary pair of the fold
    };
    // In ACGAATTAATTC the 3-pair fold has two pairs that the tool counts but that are not joined
    // to the end, so the design count there is 0.
    const Case cases[] = {
        {"ACGAATTAATTC", {5, 0, 0}, {5, 0, 2}},
        {"TTTTTTAAAAAAAT", {0, 1, 1}, {1, 1, 1}},
        {"AAAAAAAAAAAAAAAAAAAA", {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hairpin_3end_counts(c.oligo), c.design) << c.oligo;
        EXPECT_EQ(Hairpin_3end(c.oligo).counts, c.design) << c.oligo;
        const HairpinToolResult tool = hairpin_tool_analysis(c.oligo);
        EXPECT_EQ((HairpinCounts{tool.count_5n, tool.count_4n, tool.count_3n}), c.tool) << c.oligo;
    }
}

TEST(Hairpin3end, DrawsEachFoldUnderItsPartners) {
    const THairpinResult r = Hairpin_3end("ACGAATTAATTC");
    // Each fold takes four rows: a prefix of the oligo, the marks, the partner letters under them,
    // and a blank row.
    const std::array<std::string, kHairpinGridRows> expected = {
        row("ACGAATT"), row("  |||||"),   row("  CTTAA"),   row(""),
        row(""),        row("ACGAATTA"),  row(""),          row("    CTTA"),
        row(""),        row("ACGAATTAA"), row("       ||"), row("      CTT"),
    };
    EXPECT_EQ(r.hairpin_grid, expected);
}

TEST(Hairpin3end, OligosShorterThanTheFoldsDoNotPairBeforeTheirStart) {
    // Short and empty oligos must still give full-width rows and must not break the tool analysis.
    for (const char* oligo : {"", "A", "ACGT", "ACGTACGTA"}) {
        const THairpinResult r = Hairpin_3end(oligo);
        for (const auto& grid_row : r.hairpin_grid)
            EXPECT_EQ(grid_row.size(), kHairpinGridColumns);
        hairpin_tool_analysis(oligo);
    }
    EXPECT_EQ(Hairpin_3end_counts("GATC"), (HairpinCounts{0, 0, 0}));
}

TEST(HairpinTool, UpperCasesCutsAt45AndNumbersTheColumns) {
    // The tool's rows are column numbers, upper-cased letters, marks and partners.
    const HairpinToolResult lower = hairpin_tool_analysis("acgaattaattc");
    EXPECT_EQ(lower.count_5n, 5);
    EXPECT_EQ(lower.grid[1][0], "A");
    EXPECT_EQ(lower.grid[0][0], "1");
    EXPECT_EQ(lower.grid[0][6], "7");
    EXPECT_EQ(lower.grid[0][7], "");
    EXPECT_EQ(lower.grid[2][2], "|");
    EXPECT_EQ(lower.grid[3][2], "C");

    // 50 letters: only the first 45 are analysed, so the last column number is 40.
    const std::string fifty = std::string(45, 'A') + "GGGGG";
    const HairpinToolResult cut = hairpin_tool_analysis(fifty);
    EXPECT_EQ(cut.grid[0][39], "40");
    EXPECT_EQ(cut.grid[0][40], "");
    EXPECT_EQ(cut.count_5n, 0);
}

}  // namespace
}  // namespace cytomarin
