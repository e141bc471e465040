/*
 * Checks dot_plot, which scores s2 against s1 at every register, keeps the registers with the top
 * score, and draws each as a three-row grid padded to kAlignmentColumns. It also formats the
 * pairing numbers with two decimals. pairing_ratio_value must give the same ratio as the full
 * plot.
 */
#include "engine/structure/dot_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "../test_support.h"

namespace cytomarin {
namespace {

// resize also cuts a longer row, so each expected row has exactly the grid width.
std::string padded(std::string row) {
    row.resize(kAlignmentColumns, ' ');
    return row;
}

TEST(DotPlot, WorkedExampleGcatAgainstGcat) {
    const TDotPlotResult r = dot_plot("GCAT", "gcat");
    std::vector<int> points;
    for (const auto& s : r.dot_points)
        points.push_back(s.points);
    // Four letters against four give seven registers; in register 1 the C-G and T-A columns pair,
    // with a G-C pair worth 4 points and an A-T pair worth 2.
    EXPECT_EQ(points, (std::vector<int>{0, 6, 0, 0, 6, 0, 0}));
    EXPECT_EQ(r.dot_points[1], (RegisterScore{1, 1, 6}));
    EXPECT_EQ(r.top_points, 6);
    EXPECT_EQ(r.best_registers, (std::vector<std::size_t>{1, 4}));
    ASSERT_EQ(r.best_alignment_grid.size(), 2u);
    // Register 1: s2 starts one column on; register 4: s1 does.
    EXPECT_EQ(r.best_alignment_grid[0],
              (std::array<std::string, 3>{padded("GCAT"), padded(" | |"), padded(" GCAT")}));
    EXPECT_EQ(r.best_alignment_grid[1],
              (std::array<std::string, 3>{padded(" GCAT"), padded(" | |"), padded("GCAT")}));
    EXPECT_EQ(r.dot_message, "");
    // The maximum counts 3 for each G or C and 2 for each A or T of GCAT, 10 in all, so 6 points
    // give 60.00.
    EXPECT_EQ(r.pairing.max_points, "10.00");
    EXPECT_EQ(r.pairing.best_points, "6.00");
    EXPECT_EQ(r.pairing.pairing_ratio, "60.00");
}

TEST(DotPlot, PrimersWithoutAnyComplementaryPairDoNotAnneal) {
    const TDotPlotResult r = dot_plot("AAAA", "AGAG");
    EXPECT_EQ(r.dot_message, "These two primers are not annealing.");
    EXPECT_TRUE(r.best_alignment_grid.empty());
    EXPECT_EQ(r.pairing.pairing_ratio, "0.00");
    EXPECT_EQ(r.pairing.ratio, 0);
}

TEST(DotPlot, RatioAgainstTheShorterStrand) {
    struct Case {
        const char* s1;
        const char* s2;
        const char* max_points;
        const char* ratio;
    };
    // The maximum comes from the shorter strand, so GGGGAA against CC gives 6; G-C pairs at 4
    // points each push the ratio past 100, as 8 over 6 is 133.33.
    const Case cases[] = {
        // 4 points per G-C pair against 3 in the maximum: above 100.
        {"GGGG", "CCCC", "12.00", "133.33"}, {"GGGGAA", "CC", "6.00", "133.33"},
        {"CC", "GGGGAA", "6.00", "133.33"},  {"AT", "TA", "4.00", "100.00"},
        {"", "ACGT", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        const auto r = dot_plot(c.s1, c.s2);
        EXPECT_EQ(r.pairing.max_points, c.max_points) << c.s1 << "/" << c.s2;
        EXPECT_EQ(r.pairing.pairing_ratio, c.ratio) << c.s1 << "/" << c.s2;
        EXPECT_EQ(pairing_ratio_value(c.s1, c.s2), r.pairing.ratio);
    }
}

TEST(DotPlot, MarksCoverFortyTwoColumnsFromTheFirstLetterOfS1) {
    const TDotPlotResult r = dot_plot(std::string(45, 'G'), std::string(45, 'C'));
    // There are 45 pairs at register 0, yet only 42 columns carry marks.
    ASSERT_EQ(r.best_registers, (std::vector<std::size_t>{0}));
    const std::string& marks = r.best_alignment_grid[0][1];
    EXPECT_EQ(marks, padded(std::string(42, '|')));
}

TEST(DotPlot, DrawingStopsAtNinetyOneColumns) {
    const std::string s1(60, 'A');
    const TDotPlotResult r = dot_plot(s1, "T" + std::string(59, 'G'));
    // Best registers include k = 59, which places s2 from column 59 on.
    for (const auto& block : r.best_alignment_grid) {
        for (const auto& row : block)
            EXPECT_EQ(row.size(), kAlignmentColumns);
    }
}

TEST(DotPlot, TheQuickRatioIsTheDrawnOnes) {
    std::mt19937 rng(41);
    for (int round = 0; round < 2000; ++round) {
        const std::string s1 = testing::random_text(rng, "ACGTacgN", 1 + round % 70);
        const std::string s2 = testing::random_text(rng, "ACGTacgN", 1 + (round * 7) % 70);
        ASSERT_EQ(pairing_ratio_value(s1, s2), dot_plot(s1, s2).pairing.ratio) << s1 << " " << s2;
    }
}

}  // namespace
}  // namespace cytomarin
