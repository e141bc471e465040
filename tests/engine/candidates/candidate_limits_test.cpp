/*
 * Checks the thresholds that candidate_limits returns for a design variant, a search strictness
 * and a primer side, and the Tm gap of a located site. Each limits object is fetched once and then
 * passed with a measured value to gap_within, end3_within or hairpins_within. The cases sit on the
 * edges of each bound: a value equal to a bound passes, and a value just past it fails. The last
 * two tests trace candidate_tm_gap through prepare_sequences and locate_candidate, and check that
 * Tm_gap returns a value rounded to fifteen digits.
 */
#include "engine/candidates/candidate_limits.h"

#include <gtest/gtest.h>

#include "../test_support.h"

#include "engine/candidates/tm_gap.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;
using S = SearchStrictness;

// Selective variants have a lower bound on the gap (8 passes, 7.99 fails), while plant
// non-selective has an upper one (2.5 passes, 2.6 fails). Mammal non-selective less strict depends
// on the strand: a gap of 5 passes forward but fails reverse.
TEST(CandidateLimits, GapBoundsIncludeTheirEdges) {
    struct Case {
        V variant;
        S strictness;
        PrimerSide strand;
        double gap;
        bool passes;
    };
    const Case cases[] = {
        {V::PlantSelective, S::Strict, PrimerSide::Forward, 8, true},
        {V::PlantSelective, S::Strict, PrimerSide::Forward, 7.99, false},
        {V::PlantSelective, S::LessStrict, PrimerSide::Reverse, 6, true},
        {V::MammalSelective, S::LessStrict, PrimerSide::Forward, 5, true},
        {V::MammalSelective, S::LessStrict, PrimerSide::Forward, 4.9, false},
        {V::PlantNonSelective, S::Strict, PrimerSide::Reverse, 2.5, true},
        {V::PlantNonSelective, S::Strict, PrimerSide::Reverse, 2.6, false},
        {V::MammalNonSelective, S::LessStrict, PrimerSide::Forward, 5, true},
        {V::MammalNonSelective, S::LessStrict, PrimerSide::Reverse, 5, false},  // at most 4
        {V::MammalNonSelective, S::LessStrict, PrimerSide::Reverse, 4, true},
    };
    for (const auto& c : cases) {
        // The variant is given twice, once to choose the limits and once to gap_within, which also
        // needs it to judge the gap.
        EXPECT_EQ(gap_within(candidate_limits(c.variant, c.strictness, c.strand), c.variant, c.gap),
                  c.passes)
            << testing::variant_label(c.variant) << " " << c.gap;
    }
}

// Mammal selective strict needs at least 2 at the 3' end, so 1 fails. Plant non-selective less
// strict accepts 1 but rejects 5, and plant non-selective strict accepts 0.
TEST(CandidateLimits, EndAndHairpinThresholds) {
    const auto& selective = candidate_limits(V::MammalSelective, S::Strict, PrimerSide::Forward);
    EXPECT_FALSE(end3_within(selective, 1));
    EXPECT_TRUE(end3_within(selective, 2));
    const auto& loose = candidate_limits(V::PlantNonSelective, S::LessStrict, PrimerSide::Forward);
    EXPECT_TRUE(end3_within(loose, 1));
    EXPECT_FALSE(end3_within(loose, 5));  // a methylation-dependent 3' end
    EXPECT_TRUE(
        end3_within(candidate_limits(V::PlantNonSelective, S::Strict, PrimerSide::Forward), 0));

    // The less strict non-selective searches allow longer folds, the reverse one less so.
    EXPECT_TRUE(hairpins_within(loose, {4, 3, 2}));
    const auto& loose_reverse =
        candidate_limits(V::PlantNonSelective, S::LessStrict, PrimerSide::Reverse);
    EXPECT_FALSE(hairpins_within(loose_reverse, {4, 3, 2}));
    EXPECT_TRUE(hairpins_within(loose_reverse, {3, 3, 2}));
    EXPECT_FALSE(hairpins_within(selective, {3, 3, 2}));
    EXPECT_FALSE(hairpins_within(selective, {0, 0, 3}));

    // The shortest length depends on strictness and strand only: it is 25 for strict reverse and
    // 20 for less strict forward, in every variant of kAllVariants.
    for (const auto variant : kAllVariants) {
        EXPECT_EQ(candidate_limits(variant, S::Strict, PrimerSide::Reverse).shortest_length, 25);
        EXPECT_EQ(candidate_limits(variant, S::LessStrict, PrimerSide::Forward).shortest_length,
                  20);
    }
}

TEST(TmGap, ComparesTheVariantsTwoFormsOfTheSite) {
    // Wallace-Ikatura: each C that bisulfite turns into T lowers the Tm by 2.
    const TReactionConditions wallace{
        TTmFormula::WallaceIkatura, std::nullopt, std::nullopt, true, {}};
    struct Case {
        V variant;
        double gap;
    };
    // Site: CAA and CAG cytosines (CHH, CHG) and one CG cytosine.
    const std::string cleaned = "GATCAAGTCAGTTCGATCAATTGATTCAAGT";
    const Case cases[] = {
        {V::PlantSelective, 2 * 3},      // CHH cytosines converted in the modified form
        {V::MammalSelective, 2 * 4},     // every C not before G
        {V::PlantNonSelective, 2 * 5},   // primer (all C gone) against the unconverted site
        {V::MammalNonSelective, 2 * 1},  // primer against the site with only CG kept
    };
    for (const auto& c : cases) {
        // The whole converted sequence is used as the line, so the site covers the whole cleaned
        // text.
        const auto s = prepare_sequences(cleaned, c.variant, cleaned.size());
        const std::string line = s.converted_sequence;
        const auto site = locate_candidate(line, PrimerSide::Forward, s, c.variant);
        // ASSERT ends this case if no site is found, before the empty optional would be
        // dereferenced.
        ASSERT_TRUE(site.has_value());
        // Exact equality on doubles holds here because gaps are carried rounded, as the next test
        // shows.
        EXPECT_EQ(candidate_tm_gap(line, *site, c.variant, wallace), c.gap)
            << testing::variant_label(c.variant);
    }
}

TEST(TmGap, ValuesAreCarriedAsFifteenDigitText) {
    // Both argument orders give a positive gap: 60 and 52 give 8, and 52.3 and 60.1 give 7.8.
    EXPECT_EQ(Tm_gap(60, 52), 8);
    EXPECT_EQ(Tm_gap(52.3, 60.1), 7.8);  // not 7.800000000000004
}

}  // namespace
}  // namespace cytomarin
