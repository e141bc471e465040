/*
 * Checks the base-composition tools: the GC content line, the set of count and ratio lines, and
 * the length message. Together the cases show which characters each figure counts and which length
 * it divides by. Input is mixed case and may hold spaces, digits and CR LF breaks. Text with no
 * counted bases gives no ratio lines at all rather than a division by zero.
 */
#include "engine/tools/base_composition.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

TEST(BaseComposition, GcContent) {
    struct Case {
        std::string_view text;
        std::string_view line;
    };
    // Case does not matter: acgtgg is 4 of 6, or 66.667 %. Only A, C, G and T enter the
    // denominator, so "ACG T\r\n1" is 2 of 4. NNN and the empty text print 0.000 % rather than
    // failing.
    const Case kCases[] = {
        {"acgtgg", "66.667 %"}, {"NNN", "0.000 %"},  {"", "0.000 %"},
        {"AT", "0.000 %"},      {"GC", "100.000 %"}, {"ACG T\r\n1", "50.000 %"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(gc_content_line(c.text), c.line) << c.text;
}

TEST(BaseComposition, CountLines) {
    // One line and its break, as "ACGT_filter" leaves it: L = 8.
    const auto lines = base_count_lines("CCGGAT\r\n");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->a, "content of A is 1");
    EXPECT_EQ(lines->c, "content of C is 2");
    EXPECT_EQ(lines->t, "content of T is 1");
    EXPECT_EQ(lines->g, "content of G is 2");
    // G and C are taken over the 6 bases (2 of 6 is 33.33 %), while CHG is taken over all 8
    // characters: the one CCG gives 1 of 8, or 12.50 %.
    EXPECT_EQ(lines->g_ratio, "ratio of G in sequence is 33.33 %");
    EXPECT_EQ(lines->c_ratio, "ratio of C in sequence is 33.33 %");
    EXPECT_EQ(lines->cg_ratio, "Ration of CG in sequence is 25.00 %");
    // The line texts, spelling included, must match exactly.
    EXPECT_EQ(lines->cg_per_40, "approximately 10 C in CG context per 40 nucleotides.");
    EXPECT_EQ(lines->chg_ratio, "ration of CHG in sequence is 12.50 %");
}

// The three CHG patterns share one working copy, so a removal may join or split the
// next pattern's occurrences.
TEST(BaseComposition, ChgCountsOnOneCopy) {
    struct Case {
        std::string_view text;
        std::string_view chg;
        std::string_view cg_per_40;
    };
    const Case kCases[] = {
        {"CCAGGA", "ration of CHG in sequence is 16.67 %",
         "approximately 0 C in CG context per 40 nucleotides."},
        {"CCTGGG", "ration of CHG in sequence is 16.67 %",
         "approximately 0 C in CG context per 40 nucleotides."},
        {"CAGCTGCCG", "ration of CHG in sequence is 33.33 %",
         "approximately 4.444 C in CG context per 40 nucleotides."},
    };
    // CCAGGA holds one CAG and CCTGGG one CTG, so each is 1 of 6. CAGCTGCCG holds one each of CAG,
    // CTG and CCG, 3 of 9.
    for (const auto& c : kCases) {
        const auto lines = base_count_lines(c.text);
        ASSERT_TRUE(lines) << c.text;
        EXPECT_EQ(lines->chg_ratio, c.chg) << c.text;
        EXPECT_EQ(lines->cg_per_40, c.cg_per_40) << c.text;
    }
}

TEST(BaseComposition, NoBasesNoRatios) {
    // Neither the empty text nor one without A, C, G or T yields lines.
    EXPECT_FALSE(base_count_lines(""));
    EXPECT_FALSE(base_count_lines("NN 12\r\n"));
}

TEST(BaseComposition, LengthCountsEveryCharacter) {
    // The two line-break characters count, so 100 bases plus CR LF is 102 bp.
    EXPECT_EQ(length_message(std::string(100, 'A') + "\r\n"),
              "Length of inserted sequence is 102 bp.");
    EXPECT_EQ(length_message(""), "Length of inserted sequence is 0 bp.");
}

}  // namespace
}  // namespace cytomarin
