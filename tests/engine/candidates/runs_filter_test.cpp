/*
 * Checks Runs_filter two ways. First, a table of candidates set just either side of its run-share
 * and GC limits. Second, runs_rule, a literal statement of the rule built on count_by_removal,
 * applied to 5000 random candidates. A run's share is its count times a weight of 100 per base,
 * divided by the length. For seven bases it must stay below 20, for six below 23 and for five
 * below 25. Any run of eight fails at once, and GC must be above 0 and below 60 percent.
 */
#include "engine/candidates/runs_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "../test_support.h"
#include "engine/text/count_by_removal.h"

namespace cytomarin {
namespace {

// Mixed bases without runs, 48 % GC.
const std::string kMixed = "CGTCAGTCAGTCAGTCAGTCAGTCAGTCAGTCAGTC";

// Mixed bases without runs, poor in GC, to carry runs of G.
const std::string kAtRich = "ATCATGATCATGATCA";

// std::string::substr clamps to the 36 bases of kMixed, so any length up to 36 gives a prefix free
// of runs that adds no run of its own.
std::string mixed(std::size_t length) {
    return kMixed.substr(0, length);
}

TEST(RunsFilter, RunsNeedLongEnoughCandidatesAndGcMustStayBelowSixty) {
    struct Case {
        const char* name;
        std::string candidate;
        bool passes;
    };
    const Case cases[] = {
        {"run of seven A in 30 bases (share 23.3)", "AAAAAAA" + mixed(23), false},
        {"run of seven A in 36 bases (share 19.4)", "AAAAAAA" + mixed(29), true},
        {"run of eight C", "CCCCCCCC" + mixed(32), false},
        {"run of eight G in 40", "GGGGGGGG" + mixed(32), false},
        {"run of six T in 27 (22.2)", "TTTTTT" + mixed(21), true},
        {"run of six T in 26 (23.1)", "TTTTTT" + mixed(20), false},
        {"run of five G in 21 (23.8)", "GGGGG" + kAtRich, true},
        {"run of five G in 20 (25.0)", "GGGGG" + kAtRich.substr(0, 15), false},
        {"two runs of five A in 40", "AAAAA" + mixed(15) + "AAAAA" + mixed(15), false},
        {"only A and T", "ATTATATTAATATTATAATATTATAT", false},
        {"GC of exactly 60 %", "GCGTAGCGTAGCGTAGCGTAGCGTA", false},
        {"GC of 52 %", "GCATGCATGCATGCATGCATGCATG", true},
        {"lower case reads as upper case", "aaaaaaaa" + mixed(32), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Runs_filter(c.candidate), c.passes) << c.name;
}

// The rule as written: every count made by removal, then the shares compared.
bool runs_rule(const std::string& s) {
    // Each family of counts works on its own copy, so s keeps its full length for n and for the GC
    // count.
    std::string eights = s;
    int runs_of_eight = 0;
    for (const char* run : {"AAAAAAAA", "TTTTTTTT", "CCCCCCCC", "GGGGGGGG"}) {
        runs_of_eight += count_by_removal(eights, run);
    }
    std::string shorter = s;
    const int n = static_cast<int>(s.size());
    bool shares_pass = true;
    // Within each letter the longest run comes first, so a run already counted as seven is not
    // counted again as six or five. C has no shorter rule, only the run of eight above.
    const std::pair<const char*, double> rules[] = {
        {"AAAAAAA", 700}, {"AAAAAA", 600},  {"AAAAA", 500},  {"TTTTTTT", 700}, {"TTTTTT", 600},
        {"TTTTT", 500},   {"GGGGGGG", 700}, {"GGGGGG", 600}, {"GGGGG", 500}};
    for (const auto& [run, weight] : rules) {
        const int k = count_by_removal(shorter, run);
        const double limit = weight == 700 ? 20 : weight == 600 ? 23 : 25;
        // weight is a double, so the share keeps its fraction: 600 / 26 = 23.08 is not cut down to
        // 23.
        if (k > 0 && k * weight / n >= limit) shares_pass = false;
    }
    const auto gc = std::count_if(s.begin(), s.end(), [](char c) { return c == 'C' || c == 'G'; });
    // A candidate with no C or G gets share 0 and fails the gc_share > 0 test.
    const double gc_share = gc == 0 ? 0.0 : static_cast<double>(gc) * 100 / n;
    return runs_of_eight == 0 && shares_pass && gc_share > 0 && gc_share < 60;
}

TEST(RunsFilter, AgreesWithTheRuleAsWrittenOnRandomCandidates) {
    // The fixed seed repeats the same candidates on every run. Odd rounds draw from "AG" only, and
    // lengths cycle through 20 to 40.
    std::mt19937 rng(31);
    for (int round = 0; round < 5000; ++round) {
        // Two letters make long runs common.
        const std::string s = testing::random_text(rng, round % 2 ? "AG" : "ACGT", 20 + round % 21);
        ASSERT_EQ(Runs_filter(s), runs_rule(s)) << s;
    }
}

}  // namespace
}  // namespace cytomarin
