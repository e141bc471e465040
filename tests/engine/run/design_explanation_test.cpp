// A design that explains itself: what each rule removed adds up to what was tested, the
// explanation changes nothing of what is designed, and a rule that removes everything
// carries the whole count.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "../test_support.h"
#include "engine/design.h"
#include "engine/setup/example_records.h"

namespace cytomarin {
namespace {

using testing::test_data;
using testing::variant_label;
using V = TDesignVariant;

constexpr V kVariants[] = {V::PlantSelective, V::PlantNonSelective, V::MammalSelective,
                           V::MammalNonSelective};

DesignRequest request(V variant, const std::string& text, bool option_a, bool explain) {
    DesignRequest r;
    r.variant = variant;
    r.text = text;
    r.strands = StrandChoice::Both;
    r.settings.explain = explain;
    if (option_a) r.regions = RegionBounds{"1", "250", "300", "600"};
    return r;
}

std::size_t sum(const auto& counts) {
    return std::accumulate(counts.begin(), counts.end(), std::size_t{0});
}

// The counts of one design, as a person reading them must be able to rely on them.
void expect_counts_add_up(const DesignExplanation& design) {
    SCOPED_TRACE("window " + std::to_string(design.window));
    bool found_both = true;
    for (const SideTally* side : {&design.forward, &design.reverse}) {
        const SearchTally& strict = side->strict;
        EXPECT_EQ(sum(strict.removed) + strict.accepted, strict.considered);
        // The less strict search runs exactly when the strict one finds nothing.
        EXPECT_EQ(side->less_strict.has_value(), strict.accepted == 0);
        const SearchTally& last = side->less_strict ? *side->less_strict : strict;
        if (side->less_strict) {
            EXPECT_EQ(sum(last.removed) + last.accepted, last.considered);
        }
        found_both = found_both && last.accepted > 0;
    }
    // Pairs are made only when both sides found candidates.
    ASSERT_EQ(design.pairs.has_value(), found_both);
    if (design.pairs) {
        EXPECT_LE(design.pairs->removed_total() + design.pairs->reported, design.pairs->considered);
        if (design.window != 0) {
            EXPECT_LE(design.pairs->reported, 1u);
        }
    }
}

std::size_t reported(const RecordResult& record) {
    std::size_t total = 0;
    for (const DesignExplanation& design : record.explanations)
        total += design.pairs ? design.pairs->reported : 0;
    return total;
}

TEST(DesignExplanation, CountsAddUpAndChangeNothingOfTheDesign) {
    const std::string records(example_records());
    const std::string pasted = test_data("plant_like_2.txt");
    for (const V variant : kVariants) {
        for (const bool option_a : {true, false}) {
            for (const std::string* text : {&pasted, &records}) {
                SCOPED_TRACE(variant_label(variant) + (option_a ? " option A" : " option B") +
                             (text == &records ? " records" : " pasted"));
                const DesignResult plain = design(request(variant, *text, option_a, false));
                const DesignResult explained = design(request(variant, *text, option_a, true));
                ASSERT_FALSE(explained.failure);
                // The searches judge in another order when they explain: the same verdicts.
                EXPECT_EQ(explained.reports.short_report, plain.reports.short_report);
                EXPECT_EQ(explained.reports.long_report, plain.reports.long_report);
                ASSERT_EQ(explained.records.size(), plain.records.size());
                for (std::size_t k = 0; k < explained.records.size(); ++k) {
                    const RecordResult& record = explained.records[k];
                    EXPECT_TRUE(plain.records[k].explanations.empty());
                    ASSERT_EQ(record.pairs.size(), plain.records[k].pairs.size());
                    for (std::size_t i = 0; i < record.pairs.size(); ++i)
                        EXPECT_EQ(record.pairs[i].converted, plain.records[k].pairs[i].converted);
                    // Both strands, each with its regions or its windows.
                    EXPECT_FALSE(record.explanations.empty());
                    EXPECT_EQ(record.explanations.front().strand, DesignStrand::Top);
                    EXPECT_EQ(record.explanations.back().strand, DesignStrand::Bottom);
                    for (const DesignExplanation& d : record.explanations)
                        expect_counts_add_up(d);
                    EXPECT_EQ(reported(record), record.pairs.size());
                }
            }
        }
    }
}

std::string random_bases(std::string_view alphabet, std::size_t length) {
    std::mt19937 rng(3);
    return testing::random_text(rng, alphabet, length);
}

TEST(DesignExplanation, ARuleThatRemovesEveryCandidateCarriesTheWholeCount) {
    const struct {
        std::string what;
        V variant;
        std::string text;
        bool filters_off;
        CandidateRule rule;
    } cases[] = {
        // No stretch of a single letter passes the runs rule, whatever else it would pass.
        {"poly-A", V::MammalSelective, std::string(600, 'A'), false, CandidateRule::Runs},
        {"poly-A", V::PlantNonSelective, std::string(600, 'A'), false, CandidateRule::Runs},
        // Without cytosines no site has the context a selective variant asks for; with the
        // filters off the rules before it pass.
        {"no C", V::MammalSelective, random_bases("AGT", 600), true, CandidateRule::Context},
        {"no C", V::PlantSelective, random_bases("AGT", 600), true, CandidateRule::Context},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what + " " + variant_label(c.variant));
        DesignRequest r = request(c.variant, c.text, true, true);
        r.strands = StrandChoice::Top;
        r.settings.filters_off = c.filters_off;
        const DesignResult result = design(r);
        const RecordResult& record = result.records.front();
        ASSERT_EQ(record.explanations.size(), 1u);
        const DesignExplanation& d = record.explanations.front();
        for (const SideTally* side : {&d.forward, &d.reverse}) {
            ASSERT_TRUE(side->less_strict);
            for (const SearchTally* search : {&side->strict, &*side->less_strict}) {
                EXPECT_GT(search->considered, 0u);
                EXPECT_EQ(search->removed[static_cast<std::size_t>(c.rule)], search->considered);
            }
        }
        EXPECT_FALSE(d.pairs);
        EXPECT_TRUE(record.pairs.empty());
    }
}

TEST(DesignExplanation, AnAmpliconRangeNoPairKeepsCarriesEveryPair) {
    // The regions lie at least 300 bases apart: no amplicon is as short as 50 to 60.
    DesignRequest r = request(V::PlantSelective, test_data("plant_like_1.txt"), true, true);
    r.strands = StrandChoice::Top;
    r.settings.ranges.shortest_amplicon = 50;
    r.settings.ranges.longest_amplicon = 60;
    const DesignResult result = design(r);
    const DesignExplanation& d = result.records.front().explanations.front();
    ASSERT_TRUE(d.pairs);
    EXPECT_GT(d.pairs->considered, 0u);
    EXPECT_EQ(d.pairs->removed[static_cast<std::size_t>(PairRule::Amplicon)], d.pairs->considered);
    EXPECT_EQ(d.pairs->reported, 0u);
}

}  // namespace
}  // namespace cytomarin
