/*
 * Checks conversion between the Western European single-byte page and UTF-8 in both directions,
 * and the rewriting of line breaks. On the UTF-8 side, a character with no single-byte form
 * becomes '?', bytes that are no UTF-8 are kept, and a leading byte-order mark is dropped.
 */
#include "engine/text/code_page.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

TEST(CodePage, RoundTripsTheWesternEuropeanPage) {
    struct Case {
        std::string single_byte;
        std::string utf8;
    };
    const Case cases[] = {
        {"filter\xB4s", "filter\xC2\xB4s"},
        {"45 \xB0"
         "C",
         "45 \xC2\xB0"
         "C"},
        {"\x80", "\xE2\x82\xAC"},  // the euro sign
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252_to_utf8(c.single_byte), c.utf8);
        EXPECT_EQ(utf8_to_cp1252(c.utf8), c.single_byte);
    }
    EXPECT_EQ(utf8_to_cp1252("\xE4\xB8\xAD"), "?");  // no single-byte form
    EXPECT_EQ(utf8_to_cp1252("a\xFF"
                             "b"),
              "a\xFF"
              "b");  // no UTF-8: kept as it is
    EXPECT_EQ(utf8_to_cp1252("\xEF\xBB\xBF"
                             ">x"),
              ">x");
}

TEST(CodePage, LineBreaks) {
    // The CR LF form turns each LF, CR LF or lone CR into CR LF. The LF form rewrites only CR LF
    // and keeps a lone CR.
    EXPECT_EQ(with_crlf_line_breaks("a\nb\r\nc\rd\n"), "a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(with_lf_line_breaks("a\r\nb\rc\n"), "a\nb\rc\n");
}

}  // namespace
}  // namespace cytomarin
