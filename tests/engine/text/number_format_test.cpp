/*
 * Pins how numbers become text and back. format_general gives the shortest text with at most
 * fifteen significant digits, switching to E notation for very small or large values. format_fixed
 * rounds half away from zero after first reducing the value to that fifteen-digit form.
 * round_through_text reads such text back, and text_rounding_may_matter flags values so near a
 * bound that the round trip could change a comparison.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <random>

namespace cytomarin {
namespace {

TEST(FormatGeneral, ShortestFormWithAtMostFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {59.7686792098655, "59.7686792098655"},
        {66, "66"},
        {0.05, "0.05"},
        {0.1868, "0.1868"},
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {1.5e-7, "1.5E-7"},
        {1.234e20, "1.234E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_general(c.value), c.text) << c.value;
}

TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheFifteenDigitForm) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 45.005 is stored just below the half, yet its fifteen-digit text reads 45.005, so rounding
    // gives 45.01. A tiny negative such as -0.004 gives 0.00 with no minus sign.
    const Case cases[] = {
        {45.005, 2, "45.01"},  // binary value lies just below the half
        {1.005, 2, "1.01"},
        {66, 1, "66.0"},
        {59.7686792098655, 1, "59.8"},
        {46.0229020719779, 3, "46.023"},
        {200.0 / 3, 3, "66.667"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {9.995, 2, "10.00"},
        {0.004, 2, "0.00"},
        {-0.004, 2, "0.00"},
        {1e-20, 2, "0.00"},
        {0.5, 2, "0.50"},
        {0, 1, "0.0"},
        {123456.78, 1, "123456.8"},
        {1e17, 1, "100000000000000000.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_fixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
}

TEST(RoundThroughText, GivesWhatTheDecimalTextReadsAs) {
    EXPECT_EQ(round_through_text(0.1 + 0.2), 0.3);
    EXPECT_EQ(round_through_text(59.999999999999996), 60.0);
    EXPECT_EQ(round_through_text(66), 66.0);
    EXPECT_EQ(round_through_fixed(45.004999, 2), 45.0);
    EXPECT_EQ(round_through_fixed(45.005, 2), 45.01);
}

TEST(RoundThroughText, ComparisonsFarFromTheBoundNeedNoText) {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> offset(-1e-6, 1e-6);
    for (const double bound : {8.0, 2.5, 5.0, 45.0, 0.0}) {
        for (int i = 0; i < 20000; ++i) {
            // Every third offset is shrunk by a further 1e-6, to about 1e-12, so that values land
            // very close to the bound.
            const double value = bound + offset(rng) * (i % 3 == 0 ? 1e-6 : 1.0);
            // Values close enough to be flagged are skipped. For all others, comparing the raw
            // double must give the same answer as comparing its text-rounded form.
            if (text_rounding_may_matter(value, bound)) continue;
            ASSERT_EQ(value >= bound, round_through_text(value) >= bound) << value;
            ASSERT_EQ(value <= bound, round_through_text(value) <= bound) << value;
        }
    }
    EXPECT_TRUE(text_rounding_may_matter(7.999999999999999, 8));
    EXPECT_FALSE(text_rounding_may_matter(7.99, 8));
}

}  // namespace
}  // namespace cytomarin
