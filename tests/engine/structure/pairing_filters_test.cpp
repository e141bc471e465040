#include "engine/structure/pairing_filters.h"

#include <gtest/gtest.h>

#include "../test_support.h"
#include "engine/structure/dot_plot.h"

namespace cytomarin {
namespace {

using testing::expect_action_error;

// Pairs with itself written backwards over its whole length: a DNA palindrome.
const std::string kPalindrome = "GGATCCGAATTCGGATCC";
const std::string kPlain = "GATTTGGTTAGTATTGAGGTTGAAT";

double self_ratio(const std::string& line) {
    return pairing_ratio_value(line, std::string(line.rbegin(), line.rend()));
}

TEST(Filter2, RemovesSelfComplementaryLinesAndKeepsTheOrder) {
    ASSERT_GT(self_ratio(kPalindrome), 45);
    ASSERT_LE(self_ratio(kPlain), 45);
    std::vector<std::string> lines = {kPalindrome, kPlain, kPalindrome, kPlain + "A"};
    filter2(lines, "45");
    EXPECT_EQ(lines, (std::vector<std::string>{kPlain, kPlain + "A"}));
}

TEST(Filter2, ARatioEqualToTheLimitIsKept) {
    const double ratio = self_ratio(kPlain);
    std::vector<std::string> lines = {kPlain};
    filter2(lines, std::to_string(ratio));
    EXPECT_EQ(lines.size(), 1u);
    filter2(lines, std::to_string(ratio - 0.01));
    EXPECT_TRUE(lines.empty());
}

TEST(Filter2, TheLimitIsReadAsTypedAtTheFirstComparison) {
    std::vector<std::string> empty;
    filter2(empty, "abc");  // nothing to compare, nothing read
    std::vector<std::string> lines = {kPlain, kPalindrome};
    expect_action_error([&] { filter2(lines, "45,5"); },
                        "'45,5' is not a valid floating point value");
    EXPECT_EQ(lines.size(), 2u);
}

TEST(Filter, RemovesPairsFromBothListsTogether) {
    // G5A5 against C5T5 as written pairs at every letter; the other pairs do not pair.
    std::vector<std::string> forward = {"GGGGGAAAAA", "AAAAAAAAAA", "GGGGGAAAAA"};
    std::vector<std::string> reverse = {"CCCCCTTTTT", "AAAAAAAAAA", "AAAAAGGGGG"};
    filter(forward, reverse, "45");
    EXPECT_EQ(forward, (std::vector<std::string>{"AAAAAAAAAA", "GGGGGAAAAA"}));
    EXPECT_EQ(reverse, (std::vector<std::string>{"AAAAAAAAAA", "AAAAAGGGGG"}));

    // Primers as long as real ones, kept in front of a removed pair and behind it.
    const std::string plain_a = kPlain;
    const std::string plain_b = kPlain + "A";
    std::vector<std::string> left = {plain_a, "GGGGGGGGGGGGGGGGGGGG", plain_b};
    std::vector<std::string> right = {plain_b, "CCCCCCCCCCCCCCCCCCCC", plain_a};
    filter(left, right, "45");
    EXPECT_EQ(left, (std::vector<std::string>{plain_a, plain_b}));
    EXPECT_EQ(right, (std::vector<std::string>{plain_b, plain_a}));

    std::vector<std::string> none;
    filter(none, none, "x");
    expect_action_error([&] { filter(forward, reverse, ""); },
                        "'' is not a valid floating point value");
}

}  // namespace
}  // namespace cytomarin
