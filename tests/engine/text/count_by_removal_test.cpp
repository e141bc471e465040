/*
 * Checks count_by_removal, which counts a pattern by deleting its occurrences from the text,
 * against a slow reference that deletes the first match and searches again. Deleting joins the
 * text around the gap, so new matches can form: CCGG holds one CG, but removing it leaves CG, so
 * the count is 2 and nothing is left.
 */
#include "engine/text/count_by_removal.h"

#include <gtest/gtest.h>

#include <random>

#include "../test_support.h"

namespace cytomarin {
namespace {

// The rule as a person reads it: find the first occurrence, delete it, search again.
int count_by_repeated_search(std::string& text, std::string_view pattern) {
    int count = 0;
    // Each search restarts at the front, because a match can form to the left of the last one once
    // the gap closes.
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern)) {
        text.erase(at, pattern.size());
        ++count;
    }
    return count;
}

TEST(CountByRemoval, CountsOccurrencesFormedByClosingUp) {
    struct Case {
        const char* text;
        const char* pattern;
        int count;
        const char* left;
    };
    const Case cases[] = {
        {"CCGG", "CG", 2, ""}, {"CCCGGGA", "CG", 3, "A"}, {"CGCG", "CG", 2, ""},
        {"AAA", "AA", 1, "A"}, {"AAAA", "AA", 2, ""},     {"ACGT", "TT", 0, "ACGT"},
        {"", "CG", 0, ""},
    };
    for (const auto& c : cases) {
        std::string working = c.text;
        EXPECT_EQ(count_by_removal(working, c.pattern), c.count) << c.text;
        EXPECT_EQ(working, c.left) << c.text;
    }
}

TEST(CountByRemoval, AgreesWithRepeatedSearchOnRandomTexts) {
    std::mt19937 rng(7);
    const char* patterns[] = {"CG", "CCG", "CAA", "AAAAA", "ACA", "CC"};
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 1 to 40 over A, C and G. Each pattern works on what the previous ones
        // left, so both strings must also agree after every step.
        const std::string text = testing::random_text(rng, "ACG", 1 + round % 40);
        std::string fast = text;
        std::string slow = text;
        for (const char* pattern : patterns) {
            ASSERT_EQ(count_by_removal(fast, pattern), count_by_repeated_search(slow, pattern))
                << text << " " << pattern;
            ASSERT_EQ(fast, slow) << text << " " << pattern;
        }
    }
}

}  // namespace
}  // namespace cytomarin
