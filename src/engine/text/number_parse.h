#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cytomarin {

// Reads a typed decimal number as the user wrote it (point as separator, optional sign
// and exponent, blanks around it allowed). Anything else stops the action with
// "'TEXT' is not a valid floating point value".
double parse_decimal(std::string_view text);

// Reads a typed concentration: every comma becomes a point first, so "186,8" reads as 186.8.
double parse_concentration(std::string_view text);
// The same for a value that may be left out: an empty text is none.
std::optional<double> parse_optional_concentration(std::string_view text);

// Reads a typed whole number (optional sign, leading blanks allowed, 32-bit range).
// Anything else stops the action with "'TEXT' is not a valid integer value".
int parse_integer(std::string_view text);

std::string invalid_float_message(std::string_view text);
std::string invalid_integer_message(std::string_view text);

}  // namespace cytomarin
