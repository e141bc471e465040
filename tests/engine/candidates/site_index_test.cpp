/*
 * Checks SiteIndex lookups against std::string::find on random texts. The texts use few letters
 * and carry a copied block, so looked-up lines often occur more than once and only the first
 * occurrence counts. A reverse lookup is given the reverse complement of a line and must still
 * report where the line itself first occurs.
 */
#include "engine/candidates/site_index.h"

#include <gtest/gtest.h>

#include <random>

#include "../test_support.h"
#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

TEST(SiteIndex, FindsWhatAScanFinds) {
    std::mt19937 rng(17);
    for (int round = 0; round < 20; ++round) {
        // Few letters and a repeated block, so that words recur.
        std::string s = testing::random_text(rng, "AGT", 400);
        // Appending a copy of bases 50 to 169 makes sure that some lines occur at least twice.
        s += s.substr(50, 120) + testing::random_text(rng, "AT", 80);
        const SiteIndex index(s);
        // Starts stop 45 before the end, so a line of up to 40 bases always fits.
        std::uniform_int_distribution<std::size_t> start(0, s.size() - 45);
        std::uniform_int_distribution<std::size_t> length(15, 40);
        for (int probe = 0; probe < 200; ++probe) {
            const std::size_t at = start(rng);
            const std::string line = s.substr(at, length(rng));
            ASSERT_EQ(index.first_forward(line), s.find(line)) << line;
            // Even with at passed as a second argument, the answer expected is the first
            // occurrence in the whole text.
            ASSERT_EQ(index.first_forward(line, at), s.find(line)) << line;
            const std::string reverse_line = Rev_compl(line);
            ASSERT_EQ(index.first_reverse(reverse_line), s.find(line)) << line;
            ASSERT_EQ(index.first_reverse(reverse_line, at), s.find(line)) << line;
        }
        EXPECT_EQ(index.first_forward("GGGGGGGGGGGGGGGGGGGGGGGGG"),
                  s.find("GGGGGGGGGGGGGGGGGGGGGGGGG"));
        // N never appears in text drawn from "AGT" and "AT", so the lookup must find nothing.
        EXPECT_EQ(index.first_forward("ANNNNNNNNNNNNNNNNNNNNNN"), std::string::npos);
    }
}

}  // namespace
}  // namespace cytomarin
