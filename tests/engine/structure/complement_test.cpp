/*
 * Checks Compl and Rev_compl on fixed strings and on random ACGT strings. Reverse complementing
 * twice must give the input back, and the reverse complement must equal the complement read
 * backwards.
 */
#include "engine/structure/complement.h"
#include "engine/candidates/primer_side.h"

#include <gtest/gtest.h>

#include <random>

#include "../test_support.h"

namespace cytomarin {
namespace {

TEST(PrimerSide, ComplementAndReverseComplement) {
    EXPECT_EQ(Rev_compl("ACGTT"), "AACGT");
    EXPECT_EQ(Compl("ACGTT"), "TGCAA");
    EXPECT_EQ(Rev_compl(""), "");

    std::mt19937 rng(2);
    for (int round = 0; round < 50; ++round) {
        const std::string s = testing::random_text(rng, "ACGT", 1 + round);
        EXPECT_EQ(Rev_compl(Rev_compl(s)), s);
        const std::string complement = Compl(s);
        EXPECT_EQ(Rev_compl(s), std::string(complement.rbegin(), complement.rend()));
    }
}

}  // namespace
}  // namespace cytomarin
