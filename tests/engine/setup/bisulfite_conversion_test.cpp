/*
 * Checks Bis_conversion, which returns a converted sequence with every C turned into T and a
 * modified sequence in which only the Cs picked by the variant's model become T. The model also
 * reads on into the given following bases. Fixed cases pin each variant's rule. Random texts from
 * seeded generators compare the plant and mammal non-selective results with the written-out rules
 * below. rewrite_by_patterns is matched against a literal pass-by-pass rewriter, and
 * prepare_sequences is checked for cleaning before it converts.
 */
#include "engine/setup/bisulfite_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "../test_support.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// Takes the string by value, so the caller's text is left as it is; the result is the expected
// converted sequence for any variant.
std::string all_c_to_t(std::string s) {
    std::replace(s.begin(), s.end(), 'C', 'T');
    return s;
}

TEST(BisConversion, ModifiedSequenceFollowsTheVariantsModel) {
    struct Case {
        V variant;
        const char* cleaned;
        const char* modified;
        const char* after = "";  // the bases that follow, where known
    };
    // Trace of CCCCCCAG under PlantSelective: the sixth C reads AG and stays, and each earlier C
    // reads two non-G bases and becomes T. MammalSelective turns a final C with nothing after it
    // into T, while MammalNonSelective keeps it; both keep a C that is followed by G.
    const Case cases[] = {
        // Plants: each cytosine by its own context; CHH becomes T, CG and CHG stay.
        {V::PlantSelective, "CCGG", "CCGG"},
        {V::PlantSelective, "CCAG", "TCAG"},  // CCA, then CAG
        {V::PlantSelective, "CTCG", "TTCG"},  // CTC, then CG
        {V::PlantSelective, "ACACGAAA", "ATACGAAA"},
        {V::PlantSelective, "ACCCAGAAA", "ATTCAGAAA"},
        {V::PlantSelective, "CCCCCCAA", "TTTTTTAA"},
        {V::PlantSelective, "CCCCCCAG", "TTTTTCAG"},
        {V::PlantSelective, "CAAC", "TAAC"},  // a C among the last two bases stays
        {V::PlantSelective, "AACA", "AACA"},
        {V::PlantSelective, "CCCC", "TTCC"},
        {V::PlantSelective, "AACA", "AATA", "T"},  // the next bases come from around it
        {V::PlantSelective, "AACA", "AACA", "G"},
        {V::PlantSelective, "AAAC", "AAAT", "TT"},
        {V::PlantSelective, "AAAC", "AAAC", "TG"},
        {V::PlantSelective, "AAAC", "AAAC", "T"},  // one base is not a context
        {V::PlantNonSelective, "CAACCGG", "CAACCGG"},
        {V::PlantNonSelective, "CAAC", "CAAC", "AA"},
        {V::MammalSelective, "CAAC", "TAAT"},
        {V::MammalSelective, "CCGG", "TCGG"},
        {V::MammalSelective, "CAAC", "TAAC", "G"},
        {V::MammalSelective, "CAAC", "TAAT", "A"},
        {V::MammalNonSelective, "CAAC", "TAAC"},
        {V::MammalNonSelective, "CCGG", "TCGG"},
        {V::MammalNonSelective, "CCCG", "TTCG"},
        {V::MammalNonSelective, "CAAC", "TAAT", "A"},
        {V::MammalNonSelective, "CAAC", "TAAC", "G"},
        {V::PlantSelective, "", ""},
    };
    for (const auto& c : cases) {
        const auto result = Bis_conversion(c.cleaned, c.variant, 100, c.after);
        EXPECT_EQ(result.modified_sequence, c.modified) << c.cleaned << " then " << c.after;
        // The converted sequence ignores the variant and the following bases.
        EXPECT_EQ(result.converted_sequence, all_c_to_t(c.cleaned)) << c.cleaned;
    }
}

// The plant rule written out: a C becomes T when its next two bases are known and
// neither is G.
std::string plant_rule(const std::string& cleaned, const std::string& after) {
    // Appending after lets the last bases of cleaned find their context, while only positions of
    // cleaned are changed; for AAAC then T the reading is AAACT, the C has only one base after it,
    // so it stays.
    const std::string reading = cleaned + after;
    std::string modified = cleaned;
    for (std::size_t i = 0; i < cleaned.size(); ++i) {
        const bool chh = reading[i] == 'C' && i + 2 < reading.size() && reading[i + 1] != 'G' &&
                         reading[i + 2] != 'G';
        if (chh) modified[i] = 'T';
    }
    return modified;
}

TEST(BisConversion, PlantSelectiveConvertsExactlyTheChhCytosines) {
    std::mt19937 rng(17);
    for (int round = 0; round < 300; ++round) {
        // C-rich texts, so that runs of C and every context turn up.
        const std::string cleaned = testing::random_text(rng, "CCCAGT", 1 + round % 50);
        // Following-base lengths of 0, 1 and 2 cover no context, half a context and a full one.
        const std::string after = testing::random_text(rng, "ACGT", round % 3);
        ASSERT_EQ(Bis_conversion(cleaned, V::PlantSelective, 1, after).modified_sequence,
                  plant_rule(cleaned, after))
            << cleaned << " then " << after;
    }
}

TEST(BisConversion, EveryVariantKeepsLengthAndOnlyTurnsCIntoT) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        const std::string cleaned = testing::random_text(rng, "ACGT", 1 + round * 3);
        for (const auto variant : kAllVariants) {
            const auto r = Bis_conversion(cleaned, variant, cleaned.size());
            ASSERT_EQ(r.modified_sequence.size(), cleaned.size());
            ASSERT_EQ(r.converted_sequence, all_c_to_t(cleaned));
            // Once every C is mapped to T the modified and cleaned texts agree, so they can differ
            // only where one holds C and the other T.
            ASSERT_EQ(all_c_to_t(r.modified_sequence), r.converted_sequence);
        }
    }
}

// The rewriting exactly as its rule is stated: whole passes of leftmost replacements.
std::string rewrite_pass_by_pass(std::string text, std::span<const RewritePattern> table,
                                 std::size_t passes) {
    // Within a pass each pattern, in table order, replaces only its leftmost match in the text as
    // already changed by earlier patterns; a pass with no match at all ends the loop early.
    for (std::size_t pass = 0; pass < passes; ++pass) {
        bool changed = false;
        for (const auto& p : table) {
            const auto at = text.find(p.pattern);
            if (at == std::string::npos) continue;
            text.replace(at, p.pattern.size(), p.replacement);
            changed = true;
        }
        if (!changed) break;
    }
    return text;
}

TEST(RewriteByPatterns, MatchesPassByPassRewritingIncludingThePassLimit) {
    // Each pattern turns the leading C of a CHH triplet into T; for CACA, CAC is the first pattern
    // that matches and gives TATA in one pass.
    const RewritePattern plant[] = {{"CAA", "TAA"}, {"CCC", "TTT"}, {"CTA", "TTA"},
                                    {"CTT", "TTT"}, {"CCT", "TTT"}, {"CAT", "TAT"},
                                    {"CAC", "TAT"}, {"CTC", "TTT"}, {"CCA", "TTA"}};
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        const std::string text = testing::random_text(rng, "ACGT", 1 + round % 120);
        for (const std::size_t passes :
             {std::size_t{1}, std::size_t{2}, std::size_t{7}, text.size()}) {
            ASSERT_EQ(rewrite_by_patterns(text, plant, passes),
                      rewrite_pass_by_pass(text, plant, passes))
                << text << " passes " << passes;
        }
    }
}

TEST(BisConversion, MammalNonSelectiveTurnsEveryCBeforeACOrT) {
    std::mt19937 rng(3);
    for (int round = 0; round < 100; ++round) {
        const std::string cleaned = testing::random_text(rng, "ACGT", 60);
        const auto modified = Bis_conversion(cleaned, V::MammalNonSelective, 60).modified_sequence;
        for (std::size_t i = 0; i < cleaned.size(); ++i) {
            // A C in the last position has no next base and must stay C.
            const bool before_h =
                cleaned[i] == 'C' && i + 1 < cleaned.size() && cleaned[i + 1] != 'G';
            ASSERT_EQ(modified[i], before_h ? 'T' : cleaned[i]) << cleaned << " at " << i;
        }
    }
}

TEST(PrepareSequences, CleansThenConverts) {
    const auto s = prepare_sequences("1 ccag\r\n", V::PlantSelective, 8);
    // The digit, blank and line break are dropped and ccag is upper-cased to CCAG; the first C
    // reads CA and becomes T, the second reads AG and stays.
    EXPECT_EQ(s, (PreparedSequences{"CCAG", "TCAG", "TTAG", {}, {}}));
}

}  // namespace
}  // namespace cytomarin
