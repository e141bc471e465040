/*
 * Checks the four text transformations through one table of function pointers, and a random round
 * trip that ties reverse complement to the ACGT filter. Also checks find_first, which matches a
 * query without regard to case and reports where the first match starts and how long it is. Empty
 * text or an empty query finds nothing.
 */
#include "engine/tools/sequence_tools.h"

#include <gtest/gtest.h>

#include <random>

#include "../test_support.h"

namespace cytomarin {
namespace {

TEST(SequenceTools, Transformations) {
    struct Case {
        std::string_view name;
        std::string (*tool)(std::string_view);
        std::string_view text;
        std::string_view result;
    };
    // Reverse complement keeps only the bases and uppercases them: ACGTTA becomes TAACGT.
    // just_reverse reverses every character, so CR LF turns into LF CR. just_complement keeps N
    // and '-' and uppercases b. The filter drops N and every other non-base character.
    const Case kCases[] = {
        {"reverse complement", reverse_complement_of_bases, "acg 12\r\nttA", "TAACGT"},
        {"reverse complement of nothing", reverse_complement_of_bases, "12 nn", ""},
        {"just reverse", just_reverse, "ac g", "G CA"},
        {"just reverse keeps line breaks", just_reverse, "ac\r\ng", "G\n\rCA"},
        {"just complement", just_complement, "ACGTN-b", "TGCAN-B"},
        {"ACGT filter", acgt_only, "5' acg tnn 3'", "ACGT"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.tool(c.text), c.result) << c.name;
}

// Reverse complement is its own inverse on the bases it keeps.
TEST(SequenceTools, ReverseComplementTwiceGivesTheBases) {
    // A fixed seed gives the same 100 texts on every run.
    std::mt19937 rng(7);
    for (int i = 0; i < 100; ++i) {
        const std::string text = testing::random_text(rng, "ACGTacgtN 1\r\n", 60);
        // Applied twice, reverse complement must leave exactly what the filter keeps, digits,
        // spaces, N and breaks dropped, in uppercase.
        EXPECT_EQ(reverse_complement_of_bases(reverse_complement_of_bases(text)), acgt_only(text));
        // Reversing twice and complementing twice must give the same text, so both handle case and
        // non-base characters alike.
        EXPECT_EQ(just_reverse(just_reverse(text)), just_complement(just_complement(text)));
    }
}

TEST(SequenceTools, FindFirst) {
    struct Case {
        std::string_view text;
        std::string_view query;
        std::optional<Occurrence> found;
    };
    // A match is given as its start and its length: gat is found at index 2 in ccGATcgat with
    // length 3, regardless of case.
    const Case kCases[] = {
        {"ccGATcgat", "gat", Occurrence{2, 3}}, {"ccGATcgat", "", std::nullopt},
        {"ccGATcgat", "ttt", std::nullopt},     {"", "a", std::nullopt},
        {"acgt", "ACGT", Occurrence{0, 4}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(find_first(c.text, c.query), c.found) << c.text << " / " << c.query;
}

}  // namespace
}  // namespace cytomarin
