/*
 * Reads typed numbers and raises ActionError with a message quoting the text exactly as typed.
 * parse_decimal checks the trimmed text against a strict grammar before calling from_chars, so
 * forms such as "inf" or "nan" are rejected first. The concentration readers build on
 * parse_decimal, while parse_integer relies on from_chars alone.
 */
#include "engine/text/number_parse.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/action_error.h"

namespace cytomarin {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Only spaces are trimmed, not tabs. An all-blank text becomes empty and then fails the syntax
// check.
std::string_view trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// [sign] (digits [. digits] | . digits) [(e|E) [sign] digits]
bool is_decimal_syntax(std::string_view s) {
    // The digits lambda advances the shared index i and returns how many digits it passed. "5."
    // and ".5" pass, "." fails for lack of any mantissa digit, and "1e" fails for lack of exponent
    // digits.
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && is_digit(s[i]))
            ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa_digits = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa_digits += digits();
    }
    if (mantissa_digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

}  // namespace

std::string invalid_float_message(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string invalid_integer_message(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

double parse_decimal(std::string_view text) {
    std::string_view s = trim_blanks(text);
    // The message quotes the untrimmed text, blanks included.
    if (!is_decimal_syntax(s)) throw ActionError(invalid_float_message(text));
    // from_chars takes no leading plus sign.
    if (s.front() == '+') s.remove_prefix(1);
    // from_chars ignores the locale, which a desktop toolkit may have set to a comma.
    // A value beyond the range of a double is no number either.
    double value = 0;
    // A value beyond the double range, such as "1e999", makes from_chars report an error, which
    // lands in the same message.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) {
        throw ActionError(invalid_float_message(text));
    }
    return value;
}

double parse_concentration(std::string_view text) {
    std::string with_points(text);
    // Every comma is replaced, so "1,234.5" becomes "1.234.5" and fails the syntax check.
    std::replace(with_points.begin(), with_points.end(), ',', '.');
    return parse_decimal(with_points);
}

int parse_integer(std::string_view text) {
    // Only leading blanks are skipped, so a trailing blank stops from_chars short and fails. A
    // plus sign is dropped only before a digit, so "+-5" stays invalid, and values outside the int
    // range fail as well.
    std::string_view s = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (s.size() > 1 && s.front() == '+' && is_digit(s[1])) s.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) {
        throw ActionError(invalid_integer_message(text));
    }
    return value;
}

std::optional<double> parse_optional_concentration(std::string_view text) {
    // Only a truly empty text counts as none; "  " goes on to parse_decimal and fails there.
    if (text.empty()) return std::nullopt;
    return parse_concentration(text);
}

}  // namespace cytomarin
