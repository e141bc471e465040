#include "engine/run/probe_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

// An amplicon's inside with CG sites and G-rich, so that its other strand is C-rich once
// converted; G flanks around it must stay free.
const std::string kFlank = "GGGGGGGGGGGGGGGGGGGG";
const std::string kInside = "ATTGAGGTTCGGAGTTGTAGCGTTGAGGAGTTAGTTTGGAGG";
const std::string kSequence = kFlank + kInside + kFlank;
constexpr std::size_t kFirst = 21;  // 1-based, the inside's first base
constexpr std::size_t kLast = 20 + 42;

// The bases a probe reads, computed here from the definition: every cytosine converted
// but, for a methylated reading, those of CG sites.
std::string read_as(ProbeReading reading, std::size_t start, std::size_t length) {
    std::string read = kSequence.substr(start - 1, length);
    for (std::size_t k = 0; k < length; ++k) {
        const std::size_t at = start - 1 + k;
        const bool cg = at + 1 < kSequence.size() && kSequence[at + 1] == 'G';
        if (read[k] == 'C' && !(cg && reading == ProbeReading::Methylated)) read[k] = 'T';
    }
    return read;
}

TEST(ProbeSearch, FindsAProbeThatKeepsEveryRuleInEitherReading) {
    const NearestNeighborConditions reaction;
    const ProbeRules rules;
    // An unmethylated reading has weaker sites, so a pair of lower Tm.
    for (const auto& [reading, pair_tm] :
         {std::pair{ProbeReading::Methylated, 52.0}, std::pair{ProbeReading::Unmethylated, 48.0}}) {
        SCOPED_TRACE(reading == ProbeReading::Methylated ? "methylated" : "unmethylated");
        const auto probe = find_probe(kSequence, kFirst, kLast, pair_tm, rules, reaction, reading);
        ASSERT_TRUE(probe);
        const std::size_t length = probe->bases.size();
        EXPECT_GE(probe->start, kFirst);
        EXPECT_LE(probe->start + length - 1, kLast);
        EXPECT_GE(length, 18u);
        EXPECT_LE(length, 35u);
        const std::string top = read_as(reading, probe->start, length);
        EXPECT_TRUE(probe->bases == top || probe->bases == Rev_compl(top)) << probe->bases;
        EXPECT_NE(kSequence.substr(probe->start - 1, length).find("CG"), std::string::npos);
        EXPECT_NE(probe->bases.front(), 'G');
        EXPECT_GT(std::count(probe->bases.begin(), probe->bases.end(), 'C'),
                  std::count(probe->bases.begin(), probe->bases.end(), 'G'));
        EXPECT_DOUBLE_EQ(probe->tm, nearest_neighbor_tm(probe->bases, reaction));
        EXPECT_GE(probe->tm, pair_tm + 6);
        EXPECT_LE(probe->tm, pair_tm + 10);
    }
}

// Where no stretch keeps the rules there is no probe.
TEST(ProbeSearch, NoneWhereTheRulesLeaveNothing) {
    const NearestNeighborConditions reaction;
    struct Case {
        const char* why;
        std::string sequence;
        std::size_t first;
        std::size_t last;
        double pair_tm;
        ProbeRules rules;
    };
    const std::string no_cg = "ATTACCAATCCTAACTACAACTCCAATCCACTTAATAAAAC";
    for (const Case& c : {
             Case{"no CG site", no_cg, 1, no_cg.size(), 52, {}},
             Case{"too short a space", kSequence, kFirst, kFirst + 16, 52, {}},
             Case{"a Tm far above the pair's", kSequence, kFirst, kLast, 30, {}},
             Case{"a Tm far below the pair's", kSequence, kFirst, kLast, 70, {}},
             Case{"only G-rich flanks", kSequence, 1, 20, 50, {}},
             Case{"a span beyond the sequence", kSequence, kFirst, kSequence.size() + 1, 52, {}},
         }) {
        EXPECT_FALSE(find_probe(c.sequence, c.first, c.last, c.pair_tm, c.rules, reaction))
            << c.why;
    }
}

}  // namespace
}  // namespace cytomarin
