/*
 * Checks parse_region and parse_bed, which turn typed or file text into GenomeTarget values with a
 * sequence name, a zero-based start, an end and a name, and stop with an ActionError on bad input.
 * Regions are written one-based and inclusive, with optional thousands commas. BED text skips
 * track, browser, comment and blank lines and a header before the first target, and each target
 * carries the file name and its line number as its origin.
 */
#include "engine/targets/genome_target.h"

#include <gtest/gtest.h>

#include "engine/action_error.h"

namespace cytomarin {
namespace {

TEST(GenomeTarget, RegionsAreOneBasedAndInclusive) {
    const GenomeTarget t = parse_region("chr1:1,001-2,000");
    EXPECT_EQ(t.chrom, "chr1");
    // 1,001 becomes start 1000 because the start is stored zero-based while the end stays as
    // typed, so the built name shows start + 1 again.
    EXPECT_EQ(t.start, 1000u);
    EXPECT_EQ(t.end, 2000u);
    EXPECT_EQ(t.name, "chr1:1001-2000");
    // A sequence name may hold colons of its own.
    EXPECT_EQ(parse_region("HLA-A*01:01:1-10").chrom, "HLA-A*01:01");
    // Each of these has no range, a start of 0, a reversed range, no name, non-digits or a missing
    // start, and must throw.
    for (const char* bad :
         {"chr1", "chr1:5", "chr1:0-10", "chr1:10-5", ":1-5", "chr1:a-b", "chr1:1-5x", "chr1:-5"}) {
        EXPECT_THROW(parse_region(bad), ActionError) << bad;
    }
}

TEST(GenomeTarget, BedLinesNameTheirTargetsAndTheirFaults) {
    const auto targets = parse_bed(
        "track name=x\r\nbrowser position chr1\n#comment\nchrom\tstart\tend\n\n"
        "chr1\t0\t100\tpromoter one\nchr2\t5\t10\n",
        "t.bed");
    ASSERT_EQ(targets.size(), 2u);
    // A fourth column is taken whole as the name, spaces included. Without one the name is built
    // as chrom:start+1-end, so chr2 with 5 and 10 gives chr2:6-10.
    EXPECT_EQ(targets[0], (GenomeTarget{"chr1", 0, 100, "promoter one", "t.bed line 6"}));
    EXPECT_EQ(targets[1].name, "chr2:6-10");
    // A byte-order mark is not part of the first name.
    EXPECT_EQ(parse_bed("\xEF\xBB\xBF"
                        "chr1\t0\t100\n",
                        "t.bed")
                  .front()
                  .chrom,
              "chr1");
    struct Case {
        const char* text;
        const char* message;
    };
    // A space-separated line, an empty range of 10 to 10, a header after a target and a negative
    // start each fail with file and line. Text with only headers and comments fails with no
    // target.
    const Case cases[] = {
        {"chr1\t0\t100\nchr1 5 10\n", "t.bed line 2: not a BED line"},
        {"chr1\t10\t10\n", "t.bed line 1: a target needs a sequence name and an end after"},
        {"chr1\t0\t100\nchrom\tstart\tend\n", "t.bed line 2: not a BED line"},
        {"chr1\t-1\t100\n", "t.bed line 1: not a BED line"},
        {"", "t.bed: no target in it"},
        {"# promoters\ntrack name=x\nchrom\tstart\tend\n\n", "t.bed: no target in it"},
    };
    for (const Case& c : cases) {
        try {
            parse_bed(c.text, "t.bed");
            ADD_FAILURE() << c.text;
        } catch (const ActionError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
        }
    }
}

}  // namespace
}  // namespace cytomarin
