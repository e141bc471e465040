/*
 * Checks Align_grid, which writes s1 and s2 upper-cased in parallel rows with a | under each
 * column whose two letters are complementary and a blank elsewhere, including past the shorter
 * string.
 */
#include "engine/structure/align_grid.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

TEST(AlignGrid, MarksComplementaryPositionsWhereBothHaveLetters) {
    struct Case {
        const char* s1;
        const char* s2;
        std::array<std::string, 3> rows;
    };
    const Case cases[] = {
        {"acgt", "TG", {"ACGT", "||  ", "TG"}},     {"TG", "ACGTA", {"TG", "||   ", "ACGTA"}},
        {"ACGT", "ACGT", {"ACGT", "    ", "ACGT"}},  // parallel, not reversed
        {"ANGT", "TNCA", {"ANGT", "| ||", "TNCA"}}, {"", "", {"", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Align_grid(c.s1, c.s2), c.rows) << c.s1 << "/" << c.s2;
}

}  // namespace
}  // namespace cytomarin
