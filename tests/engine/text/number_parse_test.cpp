/*
 * Checks the parsers for typed numbers. parse_decimal takes surrounding blanks, a sign, a leading
 * or trailing point and an exponent, and rejects anything else with a message quoting the text.
 * parse_concentration turns commas into points before parsing. parse_integer takes leading blanks
 * and a sign but rejects trailing blanks, exponents, points and values beyond int.
 */
#include "engine/text/number_parse.h"

#include <gtest/gtest.h>

#include "../test_support.h"

namespace cytomarin {
namespace {

using testing::expect_action_error;

TEST(ParseDecimal, ReadsWhatAPersonTypes) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"45", 45},    {" 45 ", 45},      {"45.5", 45.5}, {"-1", -1},
                          {"+2.5", 2.5}, {"1e3", 1000},     {"1E-2", 0.01}, {".5", 0.5},
                          {"5.", 5},     {"0.1868", 0.1868}};
    for (const auto& c : cases)
        EXPECT_EQ(parse_decimal(c.text), c.value) << c.text;
}

TEST(ParseDecimal, AnythingElseIsNotAValidFloatingPointValue) {
    // Out-of-range values such as 1e999, named values like inf and nan, hex and a lone point are
    // all rejected, not only stray letters.
    for (const char* text : {"", "abc", "45,5", "1e", "--1", "+-1", "1.2.3", "inf", "nan", "0x10",
                             "1e999", "4 5", "."}) {
        expect_action_error([&] { parse_decimal(text); },
                            "'" + std::string(text) + "' is not a valid floating point value");
    }
}

TEST(ParseConcentration, TurnsEveryCommaIntoAPointFirst) {
    EXPECT_EQ(parse_concentration("186,8"), 186.8);
    EXPECT_EQ(parse_concentration("0,5"), 0.5);
    EXPECT_EQ(parse_concentration("0.0008"), 0.0008);
    // The message quotes the text as it was read, commas already replaced.
    expect_action_error([] { parse_concentration("1,2,3"); },
                        "'1.2.3' is not a valid floating point value");
    expect_action_error([] { parse_concentration("abc"); },
                        "'abc' is not a valid floating point value");
}

TEST(ParseInteger, ReadsWholeNumbersOnly) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"12", 12}, {"  7", 7}, {"-5", -5}, {"+5", 5}, {"2147483647", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(parse_integer(c.text), c.value) << c.text;

    // 2147483647 is accepted above, while 99999999999 does not fit an int and fails like text. A
    // trailing blank fails here although parse_decimal accepts one.
    for (const char* text : {"", "x", "1e3", "99999999999", "5 ", "+-5", "1.0", "12a"}) {
        expect_action_error([&] { parse_integer(text); },
                            "'" + std::string(text) + "' is not a valid integer value");
    }
}

}  // namespace
}  // namespace cytomarin
