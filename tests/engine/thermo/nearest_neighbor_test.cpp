/*
 * Checks the nearest-neighbour Tm model and its degenerate range in three ways: against reference
 * tables read through reference_rows, against hand-worked primers, and against a brute-force
 * listing of forms written here. ReferenceOligo and read_oligo parse the columns every table row
 * starts with. under() turns those columns into NearestNeighborConditions with the chosen salt
 * correction. bases_of and every_form list every concrete form of a degenerate oligo from a code
 * table kept apart from the model's own, so the searched range can be compared with the exhaustive
 * one. Refusals are checked through expect_action_error messages and the strings conditions_fault
 * returns.
 */
#include "engine/thermo/nearest_neighbor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include "../test_support.h"
#include "engine/thermo/degenerate_tm.h"

namespace cytomarin {
namespace {

using testing::expect_action_error;
using testing::reference_rows;

// What every reference row begins with: the oligo and its reaction (mM, mM, mM, nM).
struct ReferenceOligo {
    std::string oligo;
    double monovalent = 0, magnesium = 0, dntp = 0, nm = 0;

    // The braced order is monovalent, Mg2+, dNTP, oligo, then the correction, as in the refusal
    // cases below; it must stay in step with NearestNeighborConditions.
    NearestNeighborConditions under(SaltCorrection correction) const {
        return {monovalent, magnesium, dntp, nm, correction};
    }
};

// Reads the five leading whitespace-separated columns and leaves the stream just after the oligo
// concentration, so callers read their own columns next. A column that fails to parse leaves it
// and every later field at 0.
ReferenceOligo read_oligo(std::istream& fields) {
    ReferenceOligo read;
    fields >> read.oligo >> read.monovalent >> read.magnesium >> read.dntp >> read.nm;
    return read;
}

// 4,000 oligos and reactions whose Tm Debian's oligotm and Biopython computed once
// (scripts/make-thermo-references): the model agrees with both within 0.05 °C.
TEST(NearestNeighborTm, AgreesWithTheReferencePrograms) {
    const std::vector<std::string> rows = reference_rows("nn_tm_references.tsv");
    for (const std::string& line : rows) {
        std::istringstream fields(line);
        const ReferenceOligo o = read_oligo(fields);
        std::string oligotm;
        double santalucia = 0, owczarzy = 0;
        // Skips the one tab after the oligo concentration. Without it, getline would stop at that
        // tab at once and the oligotm column would always read as empty.
        fields.get();
        // Read as text so an empty column can mean that no value was recorded for this row; those
        // rows skip that comparison.
        std::getline(fields, oligotm, '\t');
        fields >> santalucia >> owczarzy;
        // The SantaLucia result is held to both the oligotm column (when present) and the
        // santalucia column; the Owczarzy result is held only to its own column.
        const double ours = nearest_neighbor_tm(o.oligo, o.under(SaltCorrection::SantaLucia));
        if (!oligotm.empty()) {
            EXPECT_NEAR(ours, std::stod(oligotm), 0.05) << line;
        }
        EXPECT_NEAR(ours, santalucia, 0.05) << line;
        EXPECT_NEAR(nearest_neighbor_tm(o.oligo, o.under(SaltCorrection::Owczarzy)), owczarzy, 0.05)
            << line;
    }
    // Checked after the loop so an empty or truncated table cannot pass with no comparisons made.
    EXPECT_GE(rows.size(), 4000u);
}

TEST(NearestNeighborTm, ATypicalBisulfitePrimerInAPcrBuffer) {
    // Methylated and unmethylated forms of one primer at 50 mM, 1.5 mM Mg2+, 0.6 mM dNTP and
    // 50 nM, and the range of its degenerate form.
    const NearestNeighborConditions pcr;
    EXPECT_NEAR(nearest_neighbor_tm("ATTAGTTTCGTTTAAGGTTCGA", pcr), 53.82, 0.01);
    EXPECT_NEAR(nearest_neighbor_tm("ATTAGTTTTGTTTAAGGTTTGA", pcr), 50.12, 0.01);
    // With Y at both positions there are four forms, CC, CT, TC and TT. The range ends must be the
    // two unmixed forms, whose Tm values the two lines above give.
    const TmRange range = nearest_neighbor_tm_range("ATTAGTTTYGTTTAAGGTTYGA", pcr);
    EXPECT_NEAR(range.low, 50.12, 0.01);
    EXPECT_NEAR(range.high, 53.82, 0.01);
}

TEST(NearestNeighborTm, RefusesWhatIsNoDuplexOrNoReaction) {
    const NearestNeighborConditions pcr;
    // One base makes no nearest-neighbour pair.
    expect_action_error([&] { nearest_neighbor_tm("A", pcr); }, "a duplex needs at least 2 bases");
    // The plain Tm takes only A, C, G and T, so U is refused. The range function takes nucleotide
    // codes but still refuses X.
    expect_action_error([&] { nearest_neighbor_tm("ACGU", pcr); },
                        "'U' is no base of A, C, G and T");
    expect_action_error([&] { nearest_neighbor_tm_range("ACGX", pcr); },
                        "'X' is no nucleotide code");
    const struct {
        NearestNeighborConditions conditions;
        std::string fault;
    } cases[] = {
        {{-1, 1.5, 0.6, 50, SaltCorrection::SantaLucia},
         "the monovalent concentration must be a number of 0 or more"},
        {{50, 1.5, 0.6, 0, SaltCorrection::SantaLucia}, "the oligo concentration must be above 0"},
        {{50, 1.5, -0.6, 50, SaltCorrection::SantaLucia},
         "the dNTP concentration must be a number of 0 or more"},
        // Every Mg2+ held by dNTP, and no monovalent ions.
        {{0, 0.5, 0.6, 50, SaltCorrection::SantaLucia},
         "a duplex needs monovalent ions or free Mg2+ to form"},
        {{0, 2, 0.6, 50, SaltCorrection::SantaLucia}, ""},
    };
    // An empty string means the conditions are accepted. The last case shows that 2 mM Mg2+ above
    // 0.6 mM dNTP leaves enough free Mg2+ without any monovalent ions.
    for (const auto& c : cases)
        EXPECT_EQ(conditions_fault(c.conditions), c.fault);
}

// The degenerate primers designs print, whose every form the reference computed once: the
// range is the lowest and highest of them.
TEST(DegenerateTm, TheDesignersPrimersMeltOverTheRangeOfTheirForms) {
    const std::vector<std::string> rows = reference_rows("nn_degenerate_references.tsv");
    for (const std::string& line : rows) {
        std::istringstream fields(line);
        const ReferenceOligo o = read_oligo(fields);
        TmRange santalucia, owczarzy;
        // After the shared columns come four: SantaLucia low and high, then Owczarzy low and high.
        fields >> santalucia.low >> santalucia.high >> owczarzy.low >> owczarzy.high;
        // Each table row is checked under both corrections against its own expected pair.
        for (const auto& [correction, expected] :
             {std::pair{SaltCorrection::SantaLucia, santalucia},
              std::pair{SaltCorrection::Owczarzy, owczarzy}}) {
            const TmRange range = nearest_neighbor_tm_range(o.oligo, o.under(correction));
            EXPECT_NEAR(range.low, expected.low, 0.05) << line;
            EXPECT_NEAR(range.high, expected.high, 0.05) << line;
        }
    }
    // A floor on the row count keeps a short or empty table from passing.
    EXPECT_GE(rows.size(), 40u);
}

// The bases each code stands for, written out here apart from the model's own table.
std::string bases_of(char code) {
    static const std::map<char, std::string> kCodes = {
        {'A', "A"},   {'C', "C"},   {'G', "G"},   {'T', "T"},   {'R', "AG"},
        {'Y', "CT"},  {'S', "CG"},  {'W', "AT"},  {'K', "GT"},  {'M', "AC"},
        {'B', "CGT"}, {'D', "AGT"}, {'H', "ACT"}, {'V', "ACG"}, {'N', "ACGT"}};
    // at() throws std::out_of_range for any character not in the table, such as lowercase letters
    // or X. every_form therefore takes only uppercase codes.
    return kCodes.at(code);
}

TmRange every_form(const std::string& oligo, const NearestNeighborConditions& c) {
    // The range starts inverted so the first form sets both ends.
    TmRange range{1e9, -1e9};
    // Each position is overwritten before the recursion goes deeper, so the placeholder A never
    // reaches nearest_neighbor_tm.
    std::string form(oligo.size(), 'A');
    // A generic lambda cannot name itself, so it is passed to itself. There is one leaf per form,
    // which is the product of the base counts: RN gives 2 × 4 = 8.
    const auto visit = [&](auto&& self, std::size_t i) -> void {
        if (i == oligo.size()) {
            const double tm = nearest_neighbor_tm(form, c);
            range.low = std::min(range.low, tm);
            range.high = std::max(range.high, tm);
            return;
        }
        for (const char base : bases_of(oligo[i])) {
            form[i] = base;
            self(self, i + 1);
        }
    };
    visit(visit, 0);
    return range;
}

// Beyond 4,096 forms the extremes are searched, not listed: the search finds what listing
// every form finds, for primers of 13 to 16 ambiguity letters under both corrections,
// self-complementary forms among them.
TEST(DegenerateTm, TheSearchFindsTheExtremesOfEveryForm) {
    // A fixed seed makes every run draw the same oligos.
    std::mt19937 random(7);
    // The first has 16 YR letters (65,536 forms) and the second 14 (16,384 forms).
    std::vector<std::string> oligos = {"GAYRYRYRYRYRYRYRYRTC", "AYRYRYRYRYRYRYRT"};
    for (int k = 0; k < 10; ++k) {
        // Even rounds use only two-base codes; odd rounds also use three- and four-base codes.
        const std::string codes = k % 2 == 0 ? "YR" : "YRSWKMBDHVN";
        std::string oligo;
        // Lengths run from 16 to 40, and 16 is already at least the 13 to 16 letters placed below.
        const std::size_t length = 16 + random() % 25;
        for (std::size_t i = 0; i < length; ++i)
            oligo += "ACGT"[random() % 4];
        for (std::size_t placed = 0, wanted = 13 + random() % 4; placed < wanted;) {
            const std::size_t at = random() % length;
            // A position already ambiguous is skipped, so every placement adds a new ambiguity
            // letter and placed counts distinct positions.
            if (bases_of(oligo[at]).size() > 1) continue;
            oligo[at] = codes[random() % codes.size()];
            ++placed;
        }
        // Oligos over 2^20 forms are dropped to bound the brute-force listing. N at 16 positions
        // alone would give 4^16 forms.
        if (form_count(oligo) <= (std::size_t{1} << 20)) oligos.push_back(oligo);
    }
    for (const std::string& oligo : oligos) {
        // The assertion makes sure the search, not the listing, is what answers. Even 13 two-base
        // letters give 8,192 forms.
        ASSERT_GT(form_count(oligo), kEnumeratedForms) << oligo;
        for (const auto correction : {SaltCorrection::SantaLucia, SaltCorrection::Owczarzy}) {
            // The reactions are a PCR buffer, and 20 mM monovalent ions with no Mg2+ or dNTP at
            // 250 nM oligo.
            for (const NearestNeighborConditions& c :
                 {NearestNeighborConditions{50, 1.5, 0.6, 50, correction},
                  NearestNeighborConditions{20, 0, 0, 250, correction}}) {
                const TmRange listed = every_form(oligo, c);
                const TmRange searched = nearest_neighbor_tm_range(oligo, c);
                // A tolerance of 1e-9 means the search must land on the very forms the listing
                // finds, not merely close ones.
                EXPECT_NEAR(searched.low, listed.low, 1e-9) << oligo;
                EXPECT_NEAR(searched.high, listed.high, 1e-9) << oligo;
            }
        }
    }
}

}  // namespace
}  // namespace cytomarin
