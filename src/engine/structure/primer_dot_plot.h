#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cytomarin {

inline constexpr std::size_t kDotPlotDrawingColumns = 42;
inline constexpr std::size_t kDotPlotDrawingRows = 20;
// The comparison matrix holds 100 letters of the two primers together.
inline constexpr std::size_t kDotPlotLongestInput = 100;
inline constexpr std::string_view kDotPlotEmptyMessage = "Please, insert both primer sequences.";
inline constexpr std::string_view kDotPlotTooLongMessage =
    "The two primer sequences may hold at most 100 letters together.";

// The dot-plot analysis of two typed primers: the first upper-cased, the second
// upper-cased and read backwards, scored register by register as a design scores
// pairing.
struct PrimerDotPlot {
    std::string s1;
    std::string s2;  // the second primer backwards
    // Row j, column i: '\' where letter i of s1 and letter j of s2 pair, else a blank.
    std::vector<std::string> matrix;
    // Every best register drawn (its letters, marks, letters), four rows apart; empty
    // when the primers do not anneal.
    std::array<std::string, kDotPlotDrawingRows> drawing;
    int best_points = 0;
    // "1. base     36 points", or nothing when the primers do not anneal.
    std::string result_line;
    bool annealing() const { return best_points > 0; }
};

// An empty primer or more than 100 letters in all stop the analysis (ActionError).
PrimerDotPlot primer_dot_plot(std::string_view first, std::string_view second);

}  // namespace cytomarin
