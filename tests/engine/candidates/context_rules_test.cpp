/*
 * Tests count_contexts and the two verdicts on a context string. count_contexts returns a
 * ContextCounts of CG, CHG and CHH numbers for a variant and a strictness. CG_CHG_CHH_forw gives
 * the strict verdict and CG_CHG_CHH_forw2 the less strict one. Counting removes matched contexts
 * in an order set by the variant, so a removal can join its neighbours into a new match. The last
 * test checks on random text that each verdict equals context_counts_pass applied to those counts.
 */
#include "engine/candidates/context_rules.h"

#include <gtest/gtest.h>

#include <random>

#include "../test_support.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;
using S = SearchStrictness;

// The same "CTCAAA" counts 2 or 1 CHH depending on variant and strictness. So both the removal
// order and what counts differ between them.
TEST(ContextRules, CountsByRemovalInTheVariantsOrder) {
    struct Case {
        const char* context;
        V variant;
        S strictness;
        ContextCounts counts;
    };
    const Case cases[] = {
        {"CCGG", V::PlantSelective, S::Strict, {2, 0, 0}},
        {"CAGCTGCCGA", V::PlantSelective, S::Strict, {1, 2, 0}},  // CCG is gone with its CG
        {"CAACATCTACTT", V::PlantSelective, S::Strict, {0, 0, 4}},
        // Removing CAA first closes CT and A into CTA: the order counts.
        {"CTCAAA", V::PlantSelective, S::Strict, {0, 0, 2}},
        {"CTCAAA", V::PlantNonSelective, S::Strict, {0, 0, 1}},
        {"CTCAAA", V::PlantNonSelective, S::LessStrict, {0, 0, 2}},
        {"CTCAAA", V::MammalSelective, S::LessStrict, {0, 0, 1}},
        {"CAACATCGCAG", V::MammalNonSelective, S::Strict, {1, 0, 0}},  // CG only
    };
    for (const auto& c : cases) {
        EXPECT_EQ(count_contexts(c.context, c.variant, c.strictness), c.counts) << c.context;
    }
}

// In these cases every context that passes the strict rule also passes the less strict one, and
// several pass only the less strict one.
TEST(ContextRules, VerdictsOfTheStrictAndLessStrictRules) {
    struct Case {
        const char* context;
        V variant;
        bool strict;
        bool less_strict;
    };
    const Case cases[] = {
        // Plant selective: CHH at least 4 with no CG (strict) or 3 with CG + CHG <= 2.
        {"CAACATCTACTT", V::PlantSelective, true, true},
        {"CAACATCTACTTCG", V::PlantSelective, false, true},
        {"CAACATCTA", V::PlantSelective, false, true},
        {"CAACATCTACAGCTGCCGA", V::PlantSelective, false, false},
        // Plant non-selective bounds both kinds.
        {"CAACAGTT", V::PlantNonSelective, true, true},
        {"CAACATCTACTTCAA", V::PlantNonSelective, false, false},
        {"CAACATCTACG", V::PlantNonSelective, false, true},
        // Mammal selective: CHG and CHH together, one CG allowed (three less strictly).
        {"CAACATCAGCTGCG", V::MammalSelective, true, true},
        {"CAACATCAGCGCG", V::MammalSelective, false, true},
        // Mammal non-selective: CG only.
        {"CGACGT", V::MammalNonSelective, false, true},
        {"CGAAAAAAAAAAAAAA", V::MammalNonSelective, true, true},
        {"CGCGCGCGCG", V::MammalNonSelective, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CG_CHG_CHH_forw(c.context, c.variant), c.strict) << c.context;
        EXPECT_EQ(CG_CHG_CHH_forw2(c.context, c.variant), c.less_strict) << c.context;
    }
}

// The fixed seed 23 makes any failure repeat. Contexts run from 22 to 42 letters, since round % 21
// adds 0 to 20.
TEST(ContextRules, VerdictsAreThoseOfTheFullCounts) {
    std::mt19937 rng(23);
    for (int round = 0; round < 3000; ++round) {
        const std::string context = testing::random_text(rng, "ACGT", 22 + round % 21);
        for (const auto variant : kAllVariants) {
            // ASSERT stops at the first disagreement and prints the context that caused it.
            ASSERT_EQ(CG_CHG_CHH_forw(context, variant),
                      context_counts_pass(count_contexts(context, variant, S::Strict), variant,
                                          S::Strict))
                << context;
            ASSERT_EQ(CG_CHG_CHH_forw2(context, variant),
                      context_counts_pass(count_contexts(context, variant, S::LessStrict), variant,
                                          S::LessStrict))
                << context;
        }
    }
}

}  // namespace
}  // namespace cytomarin
