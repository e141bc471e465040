#include "engine/run/pair_location.h"

#include <gtest/gtest.h>

#include "engine/run/report_pair.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {
namespace {

TEST(MethylationSites, CountEachContextWithAllItsBasesInside) {
    struct Case {
        const char* bases;
        MethylationSites sites;
    };
    const Case cases[] = {
        {"", {0, 0, 0}},    {"CG", {1, 0, 0}},   {"CAG", {0, 1, 0}},
        {"CCG", {1, 1, 0}},                       // the first C is CHG, the second CG
        {"CAT", {0, 0, 1}}, {"CCCC", {0, 0, 2}},  // the last two Cs have no room for their context
        {"C", {0, 0, 0}},   {"CA", {0, 0, 0}},   {"GCGCTTCAGCA", {1, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count_methylation_sites(c.bases), c.sites) << c.bases;
}

TEST(ReverseComplementText, KeepsLayoutAndLineBreaks) {
    EXPECT_EQ(reverse_complement_in_layout("ACgt\r\nNRy 12"), "21 rYN\r\nacGT");
    // U is removed on the top strand, so it must stay a removed letter on the bottom one.
    EXPECT_EQ(reverse_complement_in_layout("AUuC"), "GuUT");
    EXPECT_EQ(reverse_complement_in_layout(""), "");
    // The kept bases of a text's reverse complement are the reverse complement of its kept
    // bases, so positions mirror.
    const std::string text = "AC NN\r\nGGTx12ta";
    const std::string rc = reverse_complement_in_layout(text);
    EXPECT_EQ(Clean_sequence(rc), "TAACCGT");
    EXPECT_EQ(Clean_sequence(text), "ACGGTTA");
}

TEST(LocatePair, MirrorsTheBottomStrandAndReadsBackToTheReference) {
    // Kept bases of "AAnnCCCCGGGGTT": positions 0, 1, then 4 to 13.
    const std::vector<std::size_t> kept = kept_offsets("AAnnCCCCGGGGTT");
    ASSERT_EQ(kept.size(), 12u);
    // Forward site at kept positions 3-4, reverse site at 7-9, amplicon 3 to 9 (1-based,
    // ends one past).
    const PairPlacement at{3, 5, 7, 10, 7};
    const PairLocation top = locate_pair(at, DesignStrand::Top, kept, nullptr);
    EXPECT_EQ(top.amplicon, (Span{2, 9}));
    EXPECT_EQ(top.forward, (Span{2, 4}));
    const PairLocation bottom = locate_pair(at, DesignStrand::Bottom, kept, nullptr);
    EXPECT_EQ(bottom.amplicon, (Span{3, 10}));
    EXPECT_EQ(bottom.forward, (Span{8, 10}));
    EXPECT_EQ(bottom.reverse, (Span{3, 6}));
    const GenomeOrigin origin{"chr7", 1000};
    const PairLocation genome = locate_pair(at, DesignStrand::Top, kept, &origin);
    EXPECT_EQ(genome.chrom, "chr7");
    EXPECT_EQ(genome.amplicon, (Span{1004, 1011}));
}

}  // namespace
}  // namespace cytomarin
