/*
 * Checks that CompositionTable, built once over a sequence, gives for any stretch exactly what
 * composition_of computes afresh on that substring. Also checks that each Tm formula gives a
 * sequence and its reverse complement the same value. Stretch lengths up to 70 are clipped at the
 * end of the sequence, so empty stretches and stretches reaching the end are both tried.
 */
#include "engine/thermo/composition_table.h"

#include <gtest/gtest.h>

#include <random>

#include "../test_support.h"
#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

// Compares eight fields with exact equality, so a table stretch must match to the last bit, not
// only closely.
bool same(const OligoComposition& a, const OligoComposition& b) {
    return a.enthalpy_100 == b.enthalpy_100 && a.free_energy_100 == b.free_energy_100 &&
           a.at == b.at && a.gc == b.gc && a.gc_first_50 == b.gc_first_50 &&
           a.upper_at == b.upper_at && a.upper_gc == b.upper_gc && a.length == b.length;
}

TEST(CompositionTable, StretchesAreCountedAsTheirLetters) {
    std::mt19937 rng(13);
    const std::string sequence = testing::random_text(rng, "ACGT", 300);
    const CompositionTable table(sequence);
    std::uniform_int_distribution<std::size_t> start(0, 299);
    std::uniform_int_distribution<std::size_t> length(0, 70);
    for (int i = 0; i < 2000; ++i) {
        const std::size_t s = start(rng);
        const std::size_t l = std::min(length(rng), sequence.size() - s);
        ASSERT_TRUE(same(table.stretch(s, l), composition_of(sequence.substr(s, l))))
            << s << "+" << l;
    }
}

// A reverse primer has the Tm of its site: each formula reads the two strands alike.
TEST(CompositionTable, EveryFormulaGivesBothStrandsTheSameTm) {
    std::mt19937 rng(19);
    const TReactionConditions conditions[] = {
        {TTmFormula::None, 0.1868, 0.0008, true, {}},
        {TTmFormula::BoltonMcCarthyRychlik, 0.05, 0.0008, true, {}},
        {TTmFormula::WallaceIkatura, std::nullopt, std::nullopt, true, {}},
        {TTmFormula::ChanHenJac, std::nullopt, std::nullopt, true, {}},
    };
    for (int i = 0; i < 500; ++i) {
        // Lengths run from 20 to 40.
        const std::string s = testing::random_text(rng, "ACGT", 20 + i % 21);
        for (const auto& c : conditions) {
            ASSERT_EQ(Tm_by_formula(s, c), Tm_by_formula(Rev_compl(s), c)) << s;
        }
    }
}

}  // namespace
}  // namespace cytomarin
