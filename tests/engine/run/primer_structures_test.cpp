#include "engine/run/primer_structures.h"

#include <gtest/gtest.h>

#include <string>

#include "../thermo/structure_references.h"
#include "engine/thermo/thermodynamic_alignment.h"

namespace cytomarin {
namespace {

using testing::structure_references;
using testing::StructureReference;

// A limit turns down every pair of which ntthal found a dimer melting clearly above it,
// whichever structure is most stable at 37 °C: the filter looks for the highest Tm of all.
TEST(PrimerStructures, DimerLimitTurnsDownEveryDuplexTheReferenceMeltsAbove) {
    std::size_t judged = 0;
    for (const StructureReference& r : structure_references()) {
        if (r.mode != "ANY" || !r.tm) continue;
        for (const double limit : {*r.tm - 3, *r.tm - 1}) {
            if (limit < 0) continue;
            EXPECT_FALSE(
                primers_keep_dimer_limit(r.first, r.second, {std::nullopt, limit}, r.reaction))
                << r.line << " at " << limit;
            ++judged;
        }
        // No limit: nothing to turn down.
        EXPECT_TRUE(primers_keep_dimer_limit(r.first, r.second, {}, r.reaction));
    }
    EXPECT_GT(judged, 500u);
}

// The structure most stable at 37 °C melts above a limit just under its Tm: the oligo is
// turned down. A limit above every structure's Tm keeps it, even where a structure that
// costs enthalpy has a "Tm" above the limit.
TEST(PrimerStructures, LimitsJudgeByTheHighestTm) {
    const NearestNeighborConditions reaction;
    for (const std::string oligo :
         {"GGGCGCAAAAGCGCCC", "ATTAGTTTCGTTTAAGGTTCGA", "AAGGTTTATAGGTTATTAATATAAAAAGTAGATTTTYGAT",
          "TTGGCCAATTTTTTTTGGCCAA"}) {
        const auto hairpin = most_stable_hairpin(oligo, {reaction, 37});
        if (hairpin) {
            EXPECT_FALSE(primer_keeps_limits(oligo, {hairpin->tm - 0.5, std::nullopt}, reaction))
                << oligo;
        }
        const auto dimer = most_stable_dimer(oligo, oligo, {reaction, 37}, DimerReach::Anywhere);
        if (dimer) {
            EXPECT_FALSE(primer_keeps_limits(oligo, {std::nullopt, dimer->tm - 0.5}, reaction))
                << oligo;
        }
        EXPECT_TRUE(primer_keeps_limits(oligo, {90, 90}, reaction)) << oligo;
    }
}

// Rows' energies: the most stable structure of each kind among the two primers, the
// 3'-end dimers among all dimers, none where nothing pairs.
TEST(PrimerStructures, EnergiesAreTheMostStableOfEachKind) {
    const NearestNeighborConditions reaction;
    const std::string f = "ATTAGTTTCGTTTAAGGTTCGA";
    const std::string r = "TCGAACCTTAAACGAAACTAAT";  // f's reverse complement
    const PairStructureEnergies e = pair_structure_energies(f, r, reaction);
    const StructureConditions at37{reaction, 37};
    ASSERT_TRUE(e.dimer_dg && e.end_dimer_dg);
    // The full duplex is the most stable of both kinds, its sums added in another order.
    EXPECT_NEAR(*e.dimer_dg, most_stable_dimer(f, r, at37, DimerReach::Anywhere)->dg, 1e-9);
    EXPECT_NEAR(*e.end_dimer_dg, *e.dimer_dg, 1e-9);
    const PairStructureEnergies none = pair_structure_energies("AAAA", "AAAA", reaction);
    EXPECT_FALSE(none.hairpin_dg);
    EXPECT_FALSE(none.dimer_dg);
    EXPECT_FALSE(none.end_dimer_dg);
}

}  // namespace
}  // namespace cytomarin
