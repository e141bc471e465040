#include "engine/setup/foreign_letters.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

TEST(ForeignLetters, WordsAreFoundLayoutIsNot) {
    struct Case {
        const char* text;
        std::size_t count;
        const char* first;
    };
    const Case cases[] = {
        {"ACGT acgt\r\n", 0, ""},
        {"1 acgtnnryswkmbdhvu 61 ACGT-..ACGT//", 0, ""},  // codes, numbering, alignment marks
        {">chr1 Hello world\nACGT\n", 0, ""},             // a header line is no sequence
        {"ACGT\n>second lot\rACGT", 0, ""},               // so is one after a CR
        {"hello world", 6, "ELO"},                        // H, W, R and D are codes
        {"Primer pair", 5, "PIE"},
        {"ACGTX", 1, "X"},
        {"ACGT\xC9T", 1, ""},            // a letter of another alphabet is counted, not shown
        {"ACGT\nsome>thing", 3, "OEI"},  // a ">" inside a line heads nothing
    };
    for (const Case& c : cases) {
        const ForeignLetters found = foreign_letters(c.text);
        EXPECT_EQ(found.count, c.count) << c.text;
        EXPECT_EQ(found.first, c.first) << c.text;
    }
}

}  // namespace
}  // namespace cytomarin
