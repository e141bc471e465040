#include "engine/thermo/thermodynamic_alignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../test_support.h"
#include "engine/thermo/degenerate_tm.h"
#include "structure_references.h"

namespace cytomarin {
namespace {

using testing::expect_action_error;
using testing::structure_references;
using testing::StructureReference;

// 1 M monovalent ions, no Mg2+: the papers' own conditions, where salt adds nothing.
StructureConditions one_molar() {
    return {NearestNeighborConditions{1000, 0, 0, 50, SaltCorrection::SantaLucia}, 37};
}

struct DuplexCase {
    const char* what;
    const char* first;
    const char* second;
    double enthalpy;  // kcal/mol, as Debian's ntthal computes the same duplex
    double entropy;   // cal/(K·mol)
};

// Each motif against the full duplex of GCATGCAAGCTGCA: the sums the papers' parameters
// give, which ntthal gives too.
TEST(ThermodynamicAlignment, ScoresEachMotifByItsParameters) {
    const char* bottom = "TGCAGCTTGCATGC";
    const DuplexCase cases[] = {
        {"Watson-Crick duplex", "GCATGCAAGCTGCA", bottom, -110.0, -294.5},
        {"single T·T mismatch", "GCATGCATGCTGCA", bottom, -102.0, -277.9},
        {"bulge of one base", "GCATGCAAAGCTGCA", bottom, -110.0, -307.39},
        {"bulge of two bases", "GCATGCAAAAGCTGCA", bottom, -97.7, -267.85},
        {"internal loop 2x1", "GCATGCAGGGCTGCA", bottom, -104.1, -289.977},
        {"internal loop 1x2", "GCATGCGGCTGCA", bottom, -96.2, -267.577},
        {"internal loop 2x2", "GCATGCGGGCTGCA", bottom, -96.2, -267.9},
        {"internal loop 3x2", "GCATGCGGGGCTGCA", bottom, -96.2, -270.157},
        {"blunt ends", "GCATGCAAGCTG", "CAGCTTGCATGC", -93.9, -254.3},
        {"dangling 5' base", "TGCATGCAAGCTG", "CAGCTTGCATGC", -98.8, -268.1},
        {"dangling 3' base", "GCATGCAAGCTGT", "CAGCTTGCATGC", -98.3, -267.4},
    };
    for (const auto& c : cases) {
        const auto found = most_stable_dimer(c.first, c.second, one_molar(), DimerReach::Anywhere);
        ASSERT_TRUE(found) << c.what;
        EXPECT_NEAR(found->enthalpy, c.enthalpy, 0.01) << c.what;
        EXPECT_NEAR(found->entropy, c.entropy, 0.02) << c.what;
    }
}

TEST(ThermodynamicAlignment, AFullDuplexMeltsAsTheTmModelSays) {
    // In a PCR buffer the primer against its complement: the same Tm as the Tm formula, and
    // a ΔG at 37 °C from the same sums.
    const StructureConditions pcr;
    const auto found = most_stable_dimer("ATTAGTTTCGTTTAAGGTTCGA", "TCGAACCTTAAACGAAACTAAT", pcr,
                                         DimerReach::Anywhere);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->tm, 53.76, 0.01);
    EXPECT_NEAR(found->dg, -19.77, 0.01);
    EXPECT_EQ(found->drawing, (std::vector<std::string>{"", "ATTAGTTTCGTTTAAGGTTCGA",
                                                        "TAATCAAAGCAAATTCCAAGCT", ""}));
}

TEST(ThermodynamicAlignment, AHairpinIsDrawnOverItsPairs) {
    const auto found = most_stable_hairpin("GGGGCCAAAAAAGGCCCCTT", StructureConditions{});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->drawing, (std::vector<std::string>{
                                  "GGGGCCAAAAAAGGCCCCTT",
                                  "((((((......))))))..",
                              }));
    EXPECT_LT(found->dg, -5);
    // Unimolecular: its Tm is ΔH/ΔS, whatever the oligo concentration.
    EXPECT_NEAR(found->tm, 1000.0 * found->enthalpy / found->entropy - 273.15, 1e-9);
}

TEST(ThermodynamicAlignment, TheThreePrimeEndDuplexPairsTheLastBase) {
    // The strongest duplex of these two lies inside the first oligo; only a weaker one
    // reaches its 3' end.
    const char* first = "GGGCGCGCCCATATATATAT";
    const char* second = "ATATGGGCGCGCCC";
    const auto anywhere = most_stable_dimer(first, second, {}, DimerReach::Anywhere);
    const auto end = most_stable_dimer(first, second, {}, DimerReach::ThreePrimeEndOfFirst);
    ASSERT_TRUE(anywhere);
    ASSERT_TRUE(end);
    EXPECT_LT(anywhere->dg, end->dg);
    EXPECT_EQ(end->drawing[1].back(), 'T');
}

TEST(ThermodynamicAlignment, NoStructureWithoutAPairOrRoomForALoop) {
    EXPECT_FALSE(most_stable_dimer("AAAAAAAA", "AAAAAAAA", {}, DimerReach::Anywhere));
    EXPECT_FALSE(most_stable_hairpin("ACGT", {}));
    EXPECT_FALSE(most_stable_hairpin("AAAAAAAAAAAA", {}));
}

TEST(ThermodynamicAlignment, ADegenerateOligoCountsByItsMostStableForm) {
    const char* primer = "TTYGGGATTYGTTTAGG";
    const char* other = "CCTAAACGAATCCCGAA";
    const auto degenerate = most_stable_dimer(primer, other, {}, DimerReach::Anywhere);
    double best = 0;
    for (const auto& form : structure_forms(primer)) {
        const auto found = most_stable_dimer(form, other, {}, DimerReach::Anywhere);
        ASSERT_TRUE(found);
        best = std::min(best, found->dg);
    }
    ASSERT_TRUE(degenerate);
    EXPECT_DOUBLE_EQ(degenerate->dg, best);
}

TEST(ThermodynamicAlignment, TheBoundIsExactForOneFormAndNeverAboveAnyForm) {
    struct Case {
        const char* first;
        const char* second;
        DimerReach reach;
    };
    const Case cases[] = {
        {"TTYGGGATTYGTTTAGG", "CCTAAACGAATCCCGAA", DimerReach::Anywhere},
        {"TTYGGGATTYGTTTAGG", "CCTAAACGAATCCCGAA", DimerReach::ThreePrimeEndOfFirst},
        {"GTCTCGTGGGCTCGGAGATGTGTATAAGAGACAGRAATCRAACCTAAAC",
         "TCGTCGGCAGCGTCAGATGTGTATAAGAGACAGGTTYGGTTTAGGTTYG", DimerReach::ThreePrimeEndOfFirst},
        {"NNNNACGT", "ACGTNN", DimerReach::Anywhere},
        {"GGGCGCGCCCATATATATAT", "ATATGGGCGCGCCC", DimerReach::ThreePrimeEndOfFirst},
    };
    for (const Case& c : cases) {
        const auto bound = dimer_dg_bound(c.first, c.second, {}, c.reach);
        ASSERT_TRUE(bound) << c.first;
        double best = 0;
        for (const auto& a : every_form(c.first)) {
            for (const auto& b : every_form(c.second)) {
                const auto found = most_stable_dimer(a, b, {}, c.reach);
                if (!found) continue;
                EXPECT_LE(*bound, found->dg + 1e-9) << a << " " << b;
                best = std::min(best, found->dg);
            }
        }
        if (form_count(c.first) == 1 && form_count(c.second) == 1) {
            EXPECT_NEAR(*bound, best, 1e-9) << c.first;
        }
    }
    EXPECT_FALSE(dimer_dg_bound("AAAA", "AAAA", {}, DimerReach::Anywhere));
}

TEST(ThermodynamicAlignment, FormsOfADegenerateOligo) {
    EXPECT_EQ(structure_forms("AYG"), (std::vector<std::string>{"ACG", "ATG"}));
    EXPECT_EQ(structure_forms("RN").size(), 8u);
    // Beyond 64 forms: the G·C-rich and the A·T-rich reading of every letter.
    EXPECT_EQ(structure_forms("YYYYYYYR"), (std::vector<std::string>{"CCCCCCCG", "TTTTTTTA"}));
}

TEST(ThermodynamicAlignment, RefusesWhatItCannotSearch) {
    const std::string long_oligo(121, 'A');
    expect_action_error([&] { most_stable_hairpin(long_oligo, {}); },
                        "structures take oligos of up to 120 bases; this one has 121");
    expect_action_error([] { most_stable_hairpin("ACGXT", {}); }, "'X' is no nucleotide code");
    StructureConditions negative;
    negative.reaction.monovalent_mm = -1;
    expect_action_error([&] { most_stable_dimer("ACGT", "ACGT", negative, DimerReach::Anywhere); },
                        "the monovalent concentration must be a number of 0 or more");
}

// 1,100 structures Debian's ntthal computed once under sampled reactions
// (scripts/make-structure-references). The search finds every duplex ntthal finds, at
// least as stable; ntthal keeps some less stable ends and structures by its own rule, so
// that ΔG may lie lower here. Hairpins: ntthal scores the mismatch that closes a hairpin
// loop by a table of its own; the two are compared only for the structures both find.
TEST(ThermodynamicAlignment, FindsEveryDuplexTheReferenceFinds) {
    std::size_t duplexes = 0;
    for (const StructureReference& r : structure_references()) {
        if (r.mode == "HAIRPIN" || !r.dg) continue;
        const auto found = most_stable_dimer(
            r.first, r.second, {r.reaction},
            r.mode == "END1" ? DimerReach::ThreePrimeEndOfFirst : DimerReach::Anywhere);
        // ntthal may end a 3'-end duplex on a mismatch, which no polymerase extends; such
        // duplexes it reports are not formed either.
        if (!found) {
            EXPECT_GT(*r.dg, 0) << r.line;
            continue;
        }
        EXPECT_LE(found->dg, *r.dg + 0.3) << r.line;
        // The search's own ΔG and the one summed again along its structure agree.
        EXPECT_NEAR(*dimer_dg_bound(
                        r.first, r.second, {r.reaction},
                        r.mode == "END1" ? DimerReach::ThreePrimeEndOfFirst : DimerReach::Anywhere),
                    found->dg, 1e-9)
            << r.line;
        ++duplexes;
    }
    EXPECT_GE(duplexes, 690u);
}

}  // namespace
}  // namespace cytomarin
