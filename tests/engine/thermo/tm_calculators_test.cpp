/*
 * Checks the three calculator Tm functions together with the line formatters that print their
 * results. Each default case is run on the oligo in upper and in lower case, and both must print
 * the same line. Bad input surfaces as floating-point error messages caught by
 * expect_action_error. An empty oligo still gives a printable result for two of the formulas.
 */
#include "engine/thermo/tm_calculators.h"

#include <gtest/gtest.h>

#include "../test_support.h"

namespace cytomarin {
namespace {

constexpr std::string_view kOligo = "GATTTGGTTAGTATTGAGGTTGAAT";

TEST(TmCalculators, LinesOfTheDefaultChoices) {
    // The lowercase copy checks that case does not change any formula's result.
    for (std::string oligo : {std::string(kOligo), std::string("gatttggttagtattgaggttgaat")}) {
        // The unit byte and C are split into two literals because "\xb0C" would read C as a third
        // hex digit of the escape.
        EXPECT_EQ(wetmur_sninsky_line(calculator_tm_wetmur_sninsky(oligo, 0.1868, 8e-7)),
                  "59.77 \xb0"
                  "C");
        EXPECT_EQ(bolton_mccarthy_rychlik_line(calculator_tm_bolton_mccarthy_rychlik(oligo, 0.05)),
                  "46.023 \xb0"
                  "C");
        EXPECT_EQ(wallace_ikatura_line(calculator_tm_wallace_ikatura(oligo)),
                  "66 \xb0"
                  "C");
    }
}

TEST(TmCalculators, Failures) {
    using testing::expect_action_error;
    // An empty oligo and one with no counted bases (NNN) both end in an invalid operation.
    expect_action_error([] { calculator_tm_bolton_mccarthy_rychlik("", 0.05); },
                        "Invalid floating point operation");
    expect_action_error([] { calculator_tm_bolton_mccarthy_rychlik("NNN", 0.05); },
                        "Invalid floating point operation");
    // A salt of 0 divides by zero, and a negative salt is an invalid operation.
    expect_action_error([] { calculator_tm_bolton_mccarthy_rychlik(kOligo, 0); },
                        "Floating point division by zero");
    expect_action_error([] { calculator_tm_bolton_mccarthy_rychlik(kOligo, -1); },
                        "Invalid floating point operation");
    // The same holds for Wetmur-Sninsky: a zero primer concentration divides by zero, and a
    // negative salt is invalid.
    expect_action_error([] { calculator_tm_wetmur_sninsky(kOligo, 0.1868, 0); },
                        "Floating point division by zero");
    expect_action_error([] { calculator_tm_wetmur_sninsky(kOligo, -0.1, 8e-7); },
                        "Invalid floating point operation");
}

// Without any A, C, G or T the nearest-neighbour sums are zero and Wallace-Ikatura is 0;
// both still give a line.
TEST(TmCalculators, EmptyOligoStillCounts) {
    EXPECT_EQ(wallace_ikatura_line(calculator_tm_wallace_ikatura("")),
              "0 \xb0"
              "C");
    // Unlike Bolton-McCarthy-Rychlik, which fails on an empty oligo above, Wetmur-Sninsky returns
    // without throwing.
    EXPECT_NO_THROW(calculator_tm_wetmur_sninsky("", 0.1868, 8e-7));
}

}  // namespace
}  // namespace cytomarin
