#include "engine/setup/sequence_cleaning.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/setup/design_strand.h"

namespace cytomarin {
namespace {

TEST(CleanSequence, KeepsOnlyTheFourBasesUpperCased) {
    struct Case {
        const char* raw;
        const char* cleaned;
    };
    const Case cases[] = {
        {"12 acgtac gtacgt 34", "ACGTACGTACGT"},
        {"ACGT\r\nacgt\r\n", "ACGTACGT"},
        {"NNRYSWKMUBDHV", ""},
        {">header 1\r\nGATC", "AGATC"},  // the A of "header" is a base like any other
        {"", ""},
        {"\xC4\xE9g", "G"},  // accented letters are no bases
    };
    for (const auto& c : cases)
        EXPECT_EQ(Clean_sequence(c.raw), c.cleaned) << c.raw;
}

TEST(CleanSequence, RemovedLettersLeaveGapsLayoutDoesNot) {
    struct Case {
        const char* raw;
        const char* cleaned;
        std::vector<std::size_t> gaps;
        std::size_t removed_letters;
    };
    const Case cases[] = {
        {"ACGT 12\r\nACGT, -", "ACGTACGT", {}, 0},  // layout only
        {"ACGTNNNNNNNNACGT", "ACGTACGT", {4}, 8},   // a run of N is one gap
        {"ACRGT", "ACGT", {2}, 1},                  // a single ambiguity letter
        {"ACuGT", "ACGT", {2}, 1},                  // U, lower case too
        {"acgnnt", "ACGT", {3}, 2},
        {"AC N 1 GT", "ACGT", {2}, 1},         // blanks and digits beside the N
        {"NNACGTNN", "ACGT", {}, 4},           // at the ends nothing is spanned
        {"A>C", "AC", {}, 0},                  // punctuation
        {"AYCWG\xC9T", "ACGT", {1, 2, 3}, 3},  // an accented letter is a letter
        {"NNNN", "", {}, 4},
    };
    for (const auto& c : cases) {
        const CleanedText cleaned = clean_with_gaps(c.raw);
        EXPECT_EQ(cleaned.sequence, c.cleaned) << c.raw;
        EXPECT_EQ(cleaned.sequence, Clean_sequence(c.raw)) << c.raw;
        EXPECT_EQ(cleaned.gaps, c.gaps) << c.raw;
        EXPECT_EQ(cleaned.removed_letters, c.removed_letters) << c.raw;
    }
}

TEST(CleanSequence, AStretchSpansAGapWithBasesOnBothSides) {
    // A gap before base 10 (0-based): bases 9 and 10 were no neighbours.
    const std::vector<std::size_t> gaps{10, 20};
    struct Case {
        std::size_t start;
        std::size_t length;
        bool spans;
    };
    const Case cases[] = {
        {0, 10, false},   // ends just before the gap
        {0, 11, true},    // its last base lies beyond
        {10, 10, false},  // starts just after it, ends just before the next
        {9, 2, true},     {11, 5, false}, {15, 6, true},  // the second gap
        {21, 100, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spans_gap(gaps, c.start, c.length), c.spans) << c.start << "+" << c.length;
    EXPECT_FALSE(spans_gap({}, 0, 1000));
}

// The bottom strand's gaps are the top strand's read backwards: those of the reverse
// complement of the text.
TEST(CleanSequence, GapsMirrorOnTheOtherStrand) {
    struct Case {
        const char* raw;
        std::vector<std::size_t> mirrored;
    };
    const Case cases[] = {
        {"AANCCGTTNT", {1, 6}},  // AA|CCGTT|T read backwards: A|AACGG|TT
        {"ACNGT", {2}},          // the middle stays the middle
        {"NACGTN", {}},
        {"A N\nC", {1}},
    };
    for (const auto& c : cases) {
        const CleanedText top = clean_with_gaps(c.raw);
        const std::vector<std::size_t> mirrored = mirrored_gaps(top.gaps, top.sequence.size());
        EXPECT_EQ(mirrored, c.mirrored) << c.raw;
        EXPECT_EQ(mirrored, clean_with_gaps(reverse_complement_in_layout(c.raw)).gaps) << c.raw;
    }
}

TEST(CleanSequence, TextsWithoutBases) {
    struct Case {
        const char* raw;
        bool no_bases;
    };
    const Case cases[] = {
        {"Hello World! 1234", true}, {"NNNN", true},     {"12 34", true}, {"", false},
        {" \r\n\t", false},          {"hello a", false}, {"xxT", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holds_no_bases(c.raw), c.no_bases) << c.raw;
}

}  // namespace
}  // namespace cytomarin
