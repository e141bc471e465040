#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cytomarin {

inline constexpr std::size_t kAlignmentColumns = 91;
// The marks of a drawn register cover this many columns from the first letter of s1.
inline constexpr std::size_t kAlignmentMarkedColumns = 42;
inline constexpr std::string_view kNotAnnealingMessage = "These two primers are not annealing.";

// One relative placement of s1 (n letters) and s2 (m letters). Registers 0 to n - 1 shift
// s1 left by k: letter j + k of s1 faces letter j of s2. Registers n to n + m - 2 shift s2
// left by z = k - n + 1: letter i of s1 faces letter i + z of s2.
struct RegisterScore {
    int at_pairs = 0;
    int gc_pairs = 0;
    int points = 0;  // 4 per G-C pair, 2 per A-T pair, wherever they lie

    bool operator==(const RegisterScore&) const = default;
};

// Pairing of the best register against the most the reference strand could gain
// (3 per G or C, 2 per A or T), each as text with two decimals.
struct TPairingRatio {
    std::string max_points;
    std::string best_points;
    std::string pairing_ratio;
    double ratio = 0;  // the value pairing_ratio reads as
};

struct TDotPlotResult {
    std::vector<RegisterScore> dot_points;  // in register order
    int top_points = 0;
    std::vector<std::size_t> best_registers;  // every register with the top points
    // Per best register, its three rows of 91 columns: s1, the marks "|", s2.
    std::vector<std::array<std::string, 3>> best_alignment_grid;
    std::string dot_message;  // empty, or the not-annealing message
    TPairingRatio pairing;
};

// Scores every register of s1 against s2 (letters compared in the same direction, so a
// caller that wants antiparallel pairing passes s2 backwards), keeps and draws the best.
TDotPlotResult dot_plot(std::string_view s1, std::string_view s2);

// The values of the pairing ratio for a reference strand and the points gained.
TPairingRatio Pairing_ratio(std::string_view reference_strand, int gained_points);

// The pairing ratio dot_plot would give, as read back from its two decimals, without the
// drawing: what the filters compare.
double pairing_ratio_value(std::string_view s1, std::string_view s2);

}  // namespace cytomarin
