#include "engine/candidates/runs_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace cytomarin {
namespace {

// Mixed bases without runs, 48 % GC.
const std::string kMixed = "CGTCAGTCAGTCAGTCAGTCAGTCAGTCAGTCAGTC";

// Mixed bases without runs, poor in GC, to carry runs of G.
const std::string kAtRich = "ATCATGATCATGATCA";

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

}  // namespace
}  // namespace cytomarin
