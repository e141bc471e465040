/*
 * Tests locate_candidate and site_context. From a candidate line and the prepared sequences,
 * locate_candidate finds the site's first occurrence in the converted sequence and returns its
 * 1-based start, the matching stretches of the converted, cleaned and modified sequences, and a
 * context. Forward lines are searched as given and their context adds bases after the site.
 * Reverse lines are turned back with Rev_compl first, and their context adds bases before the
 * site. Plant variants add two bases and mammal variants one. At the sequence ends the context is
 * cut, shifted, or filled from surroundings given to prepare_sequences.
 */
#include "engine/candidates/candidate_site.h"

#include <gtest/gtest.h>

#include "engine/candidates/primer_side.h"
#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// The line is cut from the second GACCAGTT at position 9, yet the site reports start 1. Its
// context is the 8 site bases plus the two that follow, "GA".
TEST(CandidateSite, ForwardSiteIsTheFirstOccurrenceWithTheFollowingBases) {
    //                          1234567890123456789012
    const std::string cleaned = "GACCAGTTGACCAGTTCAGGCA";
    const auto s = prepare_sequences(cleaned, V::PlantSelective, cleaned.size());
    // GACCAGTT occurs at 1 and at 9; the first occurrence is used.
    const std::string line = s.converted_sequence.substr(8, 8);
    const auto site = locate_candidate(line, PrimerSide::Forward, s, V::PlantSelective);
    ASSERT_TRUE(site.has_value());
    EXPECT_EQ(site->site_start, 1u);
    EXPECT_EQ(site->site_converted, line);
    EXPECT_EQ(site->site_cleaned, "GACCAGTT");
    EXPECT_EQ(site->site_modified, s.modified_sequence.substr(0, 8));
    EXPECT_EQ(site->site_context, "GACCAGTTGA");

    // The mammal variant adds only one following base, giving "GACCAGTTG".
    const auto mammal = prepare_sequences(cleaned, V::MammalSelective, cleaned.size());
    EXPECT_EQ(locate_candidate(line, PrimerSide::Forward, mammal, V::MammalSelective)->site_context,
              "GACCAGTTG");
    // A line that does not occur in the converted sequence gives an empty optional.
    EXPECT_FALSE(locate_candidate("CCCC", PrimerSide::Forward, s, V::PlantSelective).has_value());
}

TEST(CandidateSite, ReverseSiteIsFoundThroughItsReverseComplement) {
    const std::string cleaned = "GACCAGTTGACCAGTTCAGGCA";
    const auto s = prepare_sequences(cleaned, V::PlantSelective, cleaned.size());
    // The line is the reverse complement of converted positions 13 to 20, so locate_candidate must
    // map it back to start 13.
    const std::string line = Rev_compl(s.converted_sequence.substr(12, 8));
    const auto site = locate_candidate(line, PrimerSide::Reverse, s, V::PlantSelective);
    ASSERT_TRUE(site.has_value());
    EXPECT_EQ(site->site_start, 13u);
    EXPECT_EQ(site->site_cleaned, "AGTTCAGG");
    EXPECT_EQ(site->site_context, "CCAGTTCAGG");  // two preceding bases
}

// site_context is called directly with a site length of 4. Near the start, a reverse context keeps
// its full length of L + 2 (plant) or L + 1 (mammal) by taking the first bases of the sequence.
// Near the end it is cut.
TEST(CandidateSite, ReverseContextAtTheSequenceStartIsTheFirstBases) {
    const std::string cleaned = "ACGTACGTAC";
    struct Case {
        V variant;
        std::size_t site_start;
        const char* context;
    };
    const Case cases[] = {
        {V::PlantSelective, 3, "ACGTAC"},  // both preceding bases exist
        {V::PlantSelective, 2, "ACGTAC"},  // only one: the first L + 2 bases
        {V::PlantSelective, 1, "ACGTAC"},
        {V::MammalSelective, 1, "ACGTA"},
        {V::MammalSelective, 2, "ACGTA"},
        {V::PlantSelective, 8, "CGTAC"},  // cut at the sequence end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(site_context(cleaned, c.site_start, 4, PrimerSide::Reverse, c.variant), c.context)
            << c.site_start;
    }
    // A forward site at 8 in a 10-base sequence holds only bases 8 to 10, and nothing follows
    // them.
    EXPECT_EQ(site_context(cleaned, 8, 4, PrimerSide::Forward, V::PlantSelective), "TAC");
}

// A stretch of a genome reads its contexts past its ends from the bases around it: the
// forward site at its end, the reverse site at its start, and the 3'-end counts there.
TEST(CandidateSite, ContextsPastTheEndsOfAGenomeStretchReadTheBasesAroundIt) {
    //                          123456789012
    const std::string cleaned = "AGCTTGACCAGC";
    struct Case {
        V variant;
        PrimerSide strand;
        std::size_t site_start;
        const char* context;  // with the surroundings "TT" before and "GA" after
    };
    // The site is 4 bases long. A forward site at 9 ends at base 12, so its two context bases are
    // "GA" from after the stretch; at 8 only one, "G", is needed. A reverse site at 1 takes "TT"
    // from before the stretch, and at 2 it takes one "T".
    const Case cases[] = {
        {V::PlantSelective, PrimerSide::Forward, 9, "CAGCGA"},
        {V::PlantSelective, PrimerSide::Forward, 8, "CCAGCG"},
        {V::PlantSelective, PrimerSide::Forward, 7, "ACCAGC"},  // inside: nothing from around it
        {V::MammalSelective, PrimerSide::Forward, 9, "CAGCG"},
        {V::PlantSelective, PrimerSide::Reverse, 1, "TTAGCT"},
        {V::PlantSelective, PrimerSide::Reverse, 2, "TAGCTT"},
        {V::PlantSelective, PrimerSide::Reverse, 3, "AGCTTG"},
        {V::MammalSelective, PrimerSide::Reverse, 1, "TAGCT"},
    };
    // This overload of prepare_sequences takes the surroundings {"TT", "GA"} as its fourth
    // argument.
    CleanedText text{cleaned, {}, 0};
    for (const auto& c : cases) {
        const auto s = prepare_sequences(text, c.variant, cleaned.size(), {"TT", "GA"});
        const std::string site = s.converted_sequence.substr(c.site_start - 1, 4);
        // Reverse lines are reverse complements of the given strand, as the reverse primer reads
        // them.
        const std::string line = c.strand == PrimerSide::Forward ? site : Rev_compl(site);
        const auto found = locate_candidate(line, c.strand, s, c.variant);
        ASSERT_TRUE(found.has_value());
        // Checking the start first keeps a wrong location from showing up as a wrong context.
        ASSERT_EQ(found->site_start, c.site_start);
        EXPECT_EQ(found->full_context(), c.context)
            << c.site_start << (c.strand == PrimerSide::Forward ? " forward" : " reverse");
    }
}

}  // namespace
}  // namespace cytomarin
