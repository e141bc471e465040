/*
 * Checks end_stability, which takes the first and last six letters of a primer upper-cased and
 * reports each with its free energy and fixed advice text. A 3' dG of -5 kcal/mol or lower is too
 * stable. A primer shorter than six letters gives no result, and for a six-letter primer both ends
 * are the same hexamer.
 */
#include "engine/thermo/end_stability.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

constexpr std::string_view kWell =
    " kcal/mol. Total free energy is  more than -5 Kcal/mol, so 3' end of primer is NOT too "
    "stable according, primer end is well.";
constexpr std::string_view kTooStable =
    " kcal/mol. Total free energy is less than -5 Kcal/mol, so 3' end of primer is too stable, "
    "some danger of unspecific PCR products occurs.";

TEST(EndStability, HexamersAndVerdicts) {
    struct Case {
        std::string_view primer;
        std::string_view five_prime;
        std::string_view five_dg;
        std::string_view three_prime;
        std::string_view three_dg;
        bool too_stable;
    };
    const Case kCases[] = {
        {"AAAAAACCCCCC", "AAAAAA", "-2.94", "CCCCCC", "-7.24", true},
        {"aaaaaacccccc", "AAAAAA", "-2.94", "CCCCCC", "-7.24", true},
        {"ACGTAC", "ACGTAC", "-5.06", "ACGTAC", "-5.06", true},
        // 1.03 + 1.03 - (0.58 + 1.0 + 1.0 + 1.0 + 0.88) = -2.4: well.
        {"GGGGGGGTAAAAT", "GGGGGG", "-7.24", "TAAAAT", "-2.4", false},
        // A blank, N or digit drops its pairs and its end term: only GC and CG count here.
        {"NGCG 1xxxxxx", "NGCG 1", "-4.41", "XXXXXX", "0", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.primer);
        const auto e = end_stability(c.primer);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->too_stable, c.too_stable);
        // The lines run: 5' hexamer, its dG, a fixed note, a blank line, 3' hexamer, then its dG
        // followed by the verdict.
        const std::vector<std::string> expected = {
            std::string(c.five_prime),
            " dG = " + std::string(c.five_dg) + " kcal/mol.",
            "If present, the highly negative value of free energy is an advantage in 5' end of "
            "primer.",
            "",
            std::string(c.three_prime),
            " dG = " + std::string(c.three_dg) + std::string(c.too_stable ? kTooStable : kWell)};
        EXPECT_EQ(e->lines(), expected);
    }
}

// A 3' end of exactly -5 kcal/mol counts as too stable: every hexamer at the limit.
TEST(EndStability, LimitItselfIsTooStable) {
    const std::string_view bases = "ACGT";
    int at_limit = 0;
    std::string hexamer(6, 'A');
    // Each code from 0 to 4095 is read in base 4, one digit per position, so all 4^6 hexamers over
    // ACGT are tried. Prefixing six As makes the hexamer the 3' end.
    for (int code = 0; code < 4096; ++code) {
        for (int i = 0, rest = code; i < 6; ++i, rest /= 4)
            hexamer[static_cast<std::size_t>(i)] = bases[static_cast<std::size_t>(rest % 4)];
        const double dg = hexamer_free_energy(hexamer);
        EXPECT_EQ(end_stability("AAAAAA" + hexamer)->too_stable, dg <= -5) << hexamer;
        if (dg == -5.0) ++at_limit;
    }
    // At least one hexamer must land exactly on -5, or the boundary case would go untested.
    EXPECT_GT(at_limit, 0);
}

TEST(EndStability, ShorterThanSixLettersHasNoEnds) {
    for (std::string_view primer : {"", "A", "ACGTA"})
        EXPECT_FALSE(end_stability(primer)) << primer;
}

}  // namespace
}  // namespace cytomarin
