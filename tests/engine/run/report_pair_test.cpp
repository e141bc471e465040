/*
 * Checks where a primer pair is placed on the prepared sequences, how its primers are shown and
 * what Report_pair writes. The first test matches a short pair against the converted sequence and
 * reads the positions, the shown primers and the marked text from that match. The other tests
 * share ReportFixture, a 450-base sequence built around one pair. They report that pair as number
 * 3 under several variants, options and modes, and look for whole lines in the short and long
 * reports through has_line.
 */
#include "engine/run/report_pair.h"

#include <gtest/gtest.h>

#include "../test_support.h"

#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

TEST(ReportPair, DisplayedPrimersCarryYAndR) {
    // Forward stretch ACGTTCG and reverse stretch CCGA in the display source.
    const std::string cleaned = "ACGTTCGGGGGCCGA";
    // The pair is sought in the third string, the converted one. Where it reads T and the first
    // string reads C (positions 2, 6, 12 and 13), the shown primers get Y, which becomes R once
    // reverse-complemented.
    const PreparedSequences s{cleaned, cleaned, "ATGTTTGGGGGTTGA", {}, {}};
    const TDesignSettings settings;
    const TReactionConditions conditions;
    const DesignContext context{V::PlantNonSelective, settings, conditions, s};
    const TPrimerPair pair{"ATGTTTG", Rev_compl("TTGA")};
    const PairPlacement at = place_pair(pair, context);
    // Ends are one past the last base. The 7 letters from 1 end at 8, the 4-letter site TTGA from
    // 12 ends at 16, and the amplicon is 16 - 1 = 15.
    EXPECT_EQ(at.forward_from, 1u);
    EXPECT_EQ(at.forward_to, 8u);
    EXPECT_EQ(at.reverse_from, 12u);
    EXPECT_EQ(at.reverse_to, 16u);
    EXPECT_EQ(at.amplicon, 15);
    const DisplayedPrimers shown = displayed_primers(pair, at, context);
    EXPECT_EQ(shown.forward, "AYGTTYG");
    // TCRR is the reverse complement of the site read as YYGA.
    EXPECT_EQ(shown.reverse, "TCRR");
    // The forward site is wrapped in ~> marks and the reverse site in <~ marks, with the four G
    // between them left bare.
    EXPECT_EQ(marked_sequence(cleaned, at), "~>ACGTTCG~>GGGG<~CCGA<~");
}

// A pair on a sequence made to measure: forward site at 101 (25 letters), reverse site
// of 30 letters at 371, Wallace-Ikatura Tm of 66 for the forward primer.
struct ReportFixture {
    std::string converted;
    TPrimerPair pair;
    PreparedSequences sequences;
    TDesignSettings settings;
    TReactionConditions conditions{
        TTmFormula::WallaceIkatura, std::nullopt, std::nullopt, true, {}};

    ReportFixture() {
        pair.forward = "GATTTGGTTAGTATTGAGGTTGAAT";  // Tm 66
        pair.reverse = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
        // The forward primer takes 101 to 125, 245 G run up to 370, the reverse site takes 371 to
        // 400 and 50 G follow, which makes 450 bases.
        converted = std::string(100, 'G') + pair.forward + std::string(245, 'G') +
                    Rev_compl(pair.reverse) + std::string(50, 'G');
        // All three strings are the same, so placement and display read the same bases.
        sequences = {converted, converted, converted, {}, {}};
    }
    // Numbers the pair 3, which is why the headings read Primer Design3.
    Reports report(V variant, RunOption option, RunMode mode) const {
        Reports r;
        Report_pair(3, pair, option, mode, {variant, settings, conditions, sequences}, r);
        return r;
    }
};

// Finds only a whole line: one with CR LF before and after it, or one that opens the report. A
// last line with no CR LF after it is missed.
bool has_line(const std::string& report, const std::string& line) {
    return report.find("\r\n" + line + "\r\n") != std::string::npos ||
           report.starts_with(line + "\r\n");
}

TEST(ReportPair, PositionsTmAndAmplicon) {
    const ReportFixture f;
    const Reports r = f.report(V::PlantSelective, RunOption::RegionSelected, RunMode::Single);
    for (const std::string& report : {r.short_report, r.long_report}) {
        EXPECT_TRUE(has_line(report, "CYTOMARIN - Primer Design3"));
        // 66 agrees with 2 degrees per A or T and 4 per G or C: the 17 A or T and 8 G of the
        // forward primer give 34 + 32.
        EXPECT_TRUE(has_line(report, "Tm F 66.0 degrees of Celsius"));
        // Reported ends are one past the last base too: 101 + 25 = 126, 371 + 30 = 401, and the
        // amplicon is 401 - 101 = 300.
        EXPECT_TRUE(has_line(report, "Position of F: from 101. nucleotide to 126. nucleotide."));
        EXPECT_TRUE(has_line(report, "Position of R: from 371. nucleotide to 401. nucleotide."));
        EXPECT_TRUE(has_line(report, "It means that the length of amplicon is 300 bp."));
    }
    // A run of A cannot pair with itself backwards.
    EXPECT_TRUE(has_line(r.long_report, "These two primers are not annealing."));
    // The annealing verdict is written to the long report only.
    EXPECT_FALSE(has_line(r.short_report, "These two primers are not annealing."));
}

TEST(ReportPair, FormsDifferByOptionModeAndVariant) {
    const ReportFixture f;
    struct Case {
        V variant;
        RunOption option;
        RunMode mode;
        const char* short_line;  // a line the short report must hold
        const char* long_line;   // a line the long report must hold
    };
    const RunOption A = RunOption::RegionSelected;
    const RunOption B = RunOption::StepByStep;
    // Each case checks one exact line of each report, since wording and spacing differ by option
    // and variant, as in Length R with one or two blanks after the colon. Batch short reports name
    // a long results file that follows option and variant, and Tm R is 60 for 30 A at 2 degrees
    // each.
    const Case cases[] = {
        {V::PlantSelective, A, RunMode::Single, "Length R 30 bp.",
         "Forward  (5 - 3 direction): GATTTGGTTAGTATTGAGGTTGAAT"},
        {V::PlantNonSelective, A, RunMode::Single,
         "If you want to see details press the Show_details button on right site of this window",
         "Best pairing of forward and reverse  primers (F 5-3 / R 3-5): "},
        {V::MammalSelective, A, RunMode::Batch,
         "If you want to see details open file RegionSel_Long_results_sel_An.txt.",
         "Tm R: 60.0 degrees of Celsius"},
        {V::PlantSelective, B, RunMode::Single, "Length R:  30 bp.",
         " It means that the length of amplicon is 300 bp."},
        {V::MammalNonSelective, B, RunMode::Single, "Length R: 30 bp.",
         "Forward (5 - 3 direction): GATTTGGTTAGTATTGAGGTTGAAT"},
        {V::PlantNonSelective, B, RunMode::Batch,
         "If you want to see details open file StepByStep_Long_results_nonsel_Pl.txt.",
         "Length R: 30 bp."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::variant_label(c.variant));
        const Reports r = f.report(c.variant, c.option, c.mode);
        EXPECT_TRUE(has_line(r.short_report, c.short_line)) << r.short_report;
        EXPECT_TRUE(has_line(r.long_report, c.long_line));
    }
    // The option-B batch block has no numbered heading.
    const Reports batch_b = f.report(V::PlantSelective, B, RunMode::Batch);
    // No heading at all appears, not even an unnumbered one, and the block opens with a blank line
    // ahead of the forward primer.
    EXPECT_EQ(batch_b.short_report.find("CYTOMARIN - Primer Design"), std::string::npos);
    EXPECT_TRUE(batch_b.short_report.starts_with("\r\nForward (5 - 3 direction): "));
}

}  // namespace
}  // namespace cytomarin
