/*
 * Feeds FASTA text into a FastaLayoutCheck one line at a time and compares the first fault it
 * reports, or none, with an expected message start. The accepted cases cover CR LF endings,
 * trailing blanks and blank lines between records. The faulty ones cover uneven line lengths
 * within a sequence, a name used twice and a byte that is no visible letter.
 */
#include "engine/targets/fasta_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace cytomarin {
namespace {

// Splits on LF only, so a CR stays at the end of its line for the checker to handle. A text ending
// in LF gives no empty last line, because the loop stops once the text is empty.
std::optional<std::string> fault_of(std::string_view text) {
    FastaLayoutCheck check;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        check.add_line(text.substr(0, end));
        // With no LF left, end is npos: substr takes the rest and the whole rest is dropped, which
        // ends the loop.
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
    return check.fault();
}

TEST(FastaLayout, FindsWhatAnIndexCannotServe) {
    struct Case {
        const char* text;
        const char* fault;  // its start; nullptr: none
    };
    const Case cases[] = {
        {">a\nACGT\nACGT\nAC\n>b desc\nAAA\nA\n\n", nullptr},
        {">a\r\nACGT\r\nAC\r\n", nullptr},   // CR LF lines
        {">a\nACGT \nAC \n", nullptr},       // trailing blanks on every line
        {">a\nACGT\n\n\n>b\nA\n", nullptr},  // blank lines close a sequence
        {">a\nACGT\nAC\nACGT\n", "sequence 'a' has lines of different lengths (line 3 holds 2"},
        {">a\nACGT\nACGTA\n", "sequence 'a' has lines of different lengths (line 3 holds 5"},
        {">a\nACGT\n\nACGT\n", "sequence 'a' has lines of different lengths (line 3 holds 0"},
        {">chr1 first\nAC\n>chr2\nAC\n>chr1 again\nAC\n",
         "it has two sequences named 'chr1' (lines 1 and 5)"},
        {">chr1\tx\nAC\n>chr1\nAC\n", "it has two sequences named 'chr1' (lines 1 and 3)"},
        // An index would count these lines' bases wrong, or none at all.
        {">a\nAC GT\n",
         "sequence 'a' has a character that is no visible letter on line 2 (byte 0x20)"},
        {">a\n\xc5\xff\nAC\n",
         "sequence 'a' has a character that is no visible letter on line 2 (byte 0xC5)"},
    };
    for (const Case& c : cases) {
        const auto fault = fault_of(c.text);
        if (!c.fault) {
            EXPECT_EQ(fault, std::nullopt) << c.text;
        } else {
            ASSERT_TRUE(fault) << c.text;
            EXPECT_TRUE(fault->starts_with(c.fault)) << *fault;
        }
    }
}

}  // namespace
}  // namespace cytomarin
