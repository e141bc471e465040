/*
 * Tests three pieces. The first reads adapter tails, either named or as two comma-separated
 * sequences. The second maps an oligo's index to a 96-well plate position by rows or by columns.
 * The third is OrderSheet, which turns designed pairs into "well,name,sequence" lines. A name is
 * built from the record header, strand, block and, for MSP, set, form and pool. A repeated name
 * gets a suffix, and each tail leads its primer. Wells run on across calls, and every 96 oligos a
 * blank line starts a new plate at A1.
 */
#include "engine/panel/order_sheet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/panel/adapter_tails.h"

namespace cytomarin {
namespace {

TEST(AdapterTails, ReadAsNamedOrAsTwoSequences) {
    struct Case {
        const char* text;
        std::optional<AdapterTails> tails;
    };
    for (const Case& c : {
             // Only lower-case "illumina" names the tails, and "Illumina" is refused. Lower-case
             // bases are raised and "u" reads as T, while ambiguity letters such as Y and N pass.
             // An empty side is allowed. A single sequence, three parts, an unknown letter or a
             // space are all refused.
             Case{"illumina", AdapterTails{std::string(kIlluminaForwardTail),
                                           std::string(kIlluminaReverseTail)}},
             Case{"none", AdapterTails{}},
             Case{"acgu,GGYN", AdapterTails{"ACGT", "GGYN"}},
             Case{",TTT", AdapterTails{"", "TTT"}},
             Case{"ACGT", std::nullopt},
             Case{"A,C,G", std::nullopt},
             Case{"AXG,TT", std::nullopt},
             Case{"AC GT,TT", std::nullopt},
             Case{"Illumina", std::nullopt},
         }) {
        EXPECT_EQ(read_adapter_tails(c.text), c.tails) << c.text;
    }
}

TEST(OrderSheet, WellsInRowsOrColumns) {
    struct Case {
        std::size_t k;
        WellFill fill;
        const char* well;
    };
    for (const Case& c : {
             // Rows: row k / 12 and column k % 12 + 1, so 11 is A12 and 12 is B1. Columns: row k %
             // 8 and column k / 8 + 1, so 7 is H1 and 8 is A2. Both orders end at H12 for 95.
             Case{0, WellFill::Rows, "A1"},
             Case{11, WellFill::Rows, "A12"},
             Case{12, WellFill::Rows, "B1"},
             Case{95, WellFill::Rows, "H12"},
             Case{0, WellFill::Columns, "A1"},
             Case{7, WellFill::Columns, "H1"},
             Case{8, WellFill::Columns, "A2"},
             Case{95, WellFill::Columns, "H12"},
         }) {
        EXPECT_EQ(well_position(c.k, c.fill), c.well) << c.k;
    }
}

// The Y and R in these primers show that ambiguity letters reach the sheet unchanged.
ReportedPair pair_of(int block, DesignStrand strand, std::optional<MspLabel> msp = std::nullopt) {
    ReportedPair pair;
    pair.block = block;
    pair.forward = "TTYGGA";
    pair.reverse = "CRAACC";
    pair.strand = strand;
    pair.msp = std::move(msp);
    return pair;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Names say which record, strand, pair (or MSP set and form) and pool an oligo belongs
// to, in characters order forms take, never twice in a sheet; tails lead the primers,
// whose ambiguity letters stay as they are.
TEST(OrderSheet, NamesTellEveryOligoApart) {
    OrderSheet sheet(AdapterTails{"AAA", "CCC"}, WellFill::Rows);
    std::string text;
    // The header loses its ">", ":" becomes "_" and everything after the first space is dropped,
    // giving chr1_100-200. The same stem a second time gets "_2", and an empty header gives
    // "sequence".
    text += sheet.add_pair(">chr1:100-200 promoter of X", pair_of(1, DesignStrand::Top));
    text += sheet.add_pair(">chr1:100-200 again", pair_of(1, DesignStrand::Top));
    text += sheet.add_pair("", pair_of(3, DesignStrand::Bottom));
    const ReportedPair u = pair_of(2, DesignStrand::Top, MspLabel{MspForm::Unmethylated, 2, {}});
    // add is called directly with pair_stem to give pool 4. The byte \xe9 turns into "_", hence
    // "gene__top", and the unmethylated MSP set 2 reads "set2_U".
    text += sheet.add(pair_stem(">gene\xe9", u.strand, u.block, u.msp), u.forward, u.reverse, 4);
    EXPECT_EQ(lines_of(text), (std::vector<std::string>{
                                  "A1,chr1_100-200_top_pair1_F,AAATTYGGA",
                                  "A2,chr1_100-200_top_pair1_R,CCCCRAACC",
                                  "A3,chr1_100-200_top_pair1_2_F,AAATTYGGA",
                                  "A4,chr1_100-200_top_pair1_2_R,CCCCRAACC",
                                  "A5,sequence_bottom_pair3_F,AAATTYGGA",
                                  "A6,sequence_bottom_pair3_R,CCCCRAACC",
                                  "A7,gene__top_set2_U_pool4_F,AAATTYGGA",
                                  "A8,gene__top_set2_U_pool4_R,CCCCRAACC",
                              }));
}

// A plate holds 96 oligos: the 97th begins the next one, after an empty line, at A1.
TEST(OrderSheet, ANewPlateEvery96Oligos) {
    OrderSheet sheet(AdapterTails{}, WellFill::Columns);
    std::string text;
    for (int k = 1; k <= 50; ++k)
        text += sheet.add_pair(">t" + std::to_string(k), pair_of(1, DesignStrand::Top));
    const std::vector<std::string> lines = lines_of(text);
    // 50 pairs give 100 oligos on 100 lines, plus the one blank line between plates.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_TRUE(lines[95].starts_with("H12,t48_top_pair1_R,"));
    EXPECT_EQ(lines[96], "");
    EXPECT_TRUE(lines[97].starts_with("A1,t49_top_pair1_F,"));
    // The 100th oligo is the fourth on the second plate. Filling by columns, index 3 is D1.
    EXPECT_TRUE(lines[100].starts_with("D1,t50_top_pair1_R,"));
}

}  // namespace
}  // namespace cytomarin
