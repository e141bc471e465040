#include "engine/structure/primer_dot_plot.h"

#include <gtest/gtest.h>

#include "../test_support.h"
#include "engine/tools/sequence_tools.h"

namespace cytomarin {
namespace {

TEST(DotPlotWindow, ResultLines) {
    struct Case {
        std::string_view first;
        std::string_view second;
        std::string_view result_line;
    };
    const Case kCases[] = {
        // A primer and its own reverse complement, typed 5' to 3': register 0, the whole
        // length; 4 per G or C and 2 per A or T of the first: 4 * 4 + 2 * 4 = 24.
        {"ACGTTGCA", "TGCAACGT", "1. base     24 points"},
        {"acgttgca", "tgcaacgt", "1. base     24 points"},
        // Only the last letter of s1 meets the first of s2 backwards: k = n - 1, x = 1.
        {"AAAAC", "AAAAG", "1. base     4 points"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.first);
        const PrimerDotPlot r = primer_dot_plot(c.first, c.second);
        EXPECT_EQ(r.result_line, c.result_line);
    }
}

TEST(DotPlotWindow, MatrixMarksEveryPairingCell) {
    const PrimerDotPlot r = primer_dot_plot("ACG", "TTC");
    EXPECT_EQ(r.s2, "CTT");
    EXPECT_EQ(r.matrix, (std::vector<std::string>{"  \\", "\\  ", "\\  "}));
}

TEST(DotPlotWindow, DrawingHoldsTheBestRegisters) {
    const PrimerDotPlot r = primer_dot_plot("ACGTTGCA", "TGCAACGT");
    EXPECT_EQ(r.drawing[0].substr(0, 8), "ACGTTGCA");
    EXPECT_EQ(r.drawing[1].substr(0, 8), "||||||||");
    for (const auto& row : r.drawing)
        EXPECT_EQ(row.size(), kDotPlotDrawingColumns);
}

TEST(DotPlotWindow, NotAnnealingAndBadInput) {
    const PrimerDotPlot r = primer_dot_plot("AAAA", "AAAA");
    EXPECT_FALSE(r.annealing());
    EXPECT_EQ(r.result_line, "");
    for (const auto& row : r.drawing)
        EXPECT_EQ(row, std::string(kDotPlotDrawingColumns, ' '));
    testing::expect_action_error([] { primer_dot_plot("", "ACGT"); }, kDotPlotEmptyMessage);
    testing::expect_action_error([] { primer_dot_plot("ACGT", ""); }, kDotPlotEmptyMessage);
    testing::expect_action_error(
        [] { primer_dot_plot(std::string(60, 'A'), std::string(41, 'T')); },
        kDotPlotTooLongMessage);
    EXPECT_NO_THROW(primer_dot_plot(std::string(60, 'A'), std::string(40, 'T')));
}

}  // namespace
}  // namespace cytomarin
