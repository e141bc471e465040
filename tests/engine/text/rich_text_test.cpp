/*
 * Checks rich_text_document, which writes a fixed RTF header for the 1252 code page and Courier
 * New, then the escaped body, then a closing brace and CR LF. Every LF, CR LF or lone CR ends a
 * paragraph. Braces and backslashes are escaped, a tab becomes a tab control, and other control
 * bytes and bytes from 0x7F up are written as hex escapes.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033"
    "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs16 ";

TEST(RichText, BodiesOfBoxTexts) {
    struct Case {
        std::string_view box;
        std::string_view body;
    };
    const Case kCases[] = {
        {"", ""},
        {"ACGT", "ACGT"},
        {"a\r\nb\r\n", "a\\par\r\nb\\par\r\n"},
        // A lone LF or CR still ends a paragraph; an empty line is an empty paragraph.
        {"a\nb\r\rc", "a\\par\r\nb\\par\r\n\\par\r\nc"},
        {"{x}\\y", "\\{x\\}\\\\y"},
        {"5\xb4-3\xb4 at 60\xb0"
         "C",
         "5\\'b4-3\\'b4 at 60\\'b0C"},
        {"a\tb", "a\\tab b"},
        {std::string_view("\x01\x7f", 2), "\\'01\\'7f"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(rich_text_document(c.box), std::string(kHeader) + std::string(c.body) + "}\r\n")
            << c.box;
    }
}

TEST(RichText, DocumentIsPlainAsciiWithBalancedGroups) {
    std::string every_byte;
    for (int b = 1; b < 256; ++b)
        every_byte += static_cast<char>(b);
    const std::string doc = rich_text_document(every_byte);
    int depth = 0;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto c = static_cast<unsigned char>(doc[i]);
        ASSERT_LT(c, 0x80);
        // Skipping the byte after a backslash keeps an escaped brace from counting, and stops an
        // escaped backslash from hiding the byte after it.
        if (c == '\\') {
            ++i;  // an escaped brace does not open or close a group
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}') --depth;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

}  // namespace
}  // namespace cytomarin
