#include "engine/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace cytomarin {
namespace {

constexpr int kSignificantDigits = 15;

// The value's decimal form with 15 significant digits: the digits and the power of ten
// of the first one (value = 0.d1d2...d15 x 10^(exponent + 1)).
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // exactly 15 digits
    int exponent = 0;
};

DecimalDigits decimal_digits(double value) {
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, kSignificantDigits - 1)
                         .ptr;
    std::string_view text(buffer, end - buffer);
    DecimalDigits result;
    if (text.front() == '-') {
        result.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') result.digits.push_back(c);
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// %.15g in C-locale form: to_chars ignores the process locale, which a desktop
// toolkit may have switched to a decimal comma.
std::string general_text(double value) {
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::general, kSignificantDigits)
                         .ptr;
    return std::string(buffer, end);
}

double read_back(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string non_finite(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string format_general(double value) {
    if (!std::isfinite(value)) return non_finite(value);
    if (value == 0) return "0";
    std::string text = general_text(value);
    const auto e = text.find('e');
    if (e == std::string::npos) return text;
    // Scientific form as "1.5E-7": capital E, no plus sign, no leading zeros.
    const int exponent = std::stoi(text.substr(e + 1));
    return text.substr(0, e) + "E" + std::to_string(exponent);
}

std::string format_fixed(double value, int decimals) {
    if (!std::isfinite(value)) return non_finite(value);
    const DecimalDigits d = decimal_digits(value);
    // value = digits x 10^scale, digits read as an integer.
    const int scale = d.exponent - (kSignificantDigits - 1);
    std::string kept;
    if (scale + decimals >= 0) {
        kept = d.digits + std::string(scale + decimals, '0');
    } else {
        const int dropped = -(scale + decimals);
        if (dropped > kSignificantDigits) {
            kept = "0";
        } else {
            const int keep = kSignificantDigits - dropped;
            kept = keep > 0 ? d.digits.substr(0, keep) : "0";
            if (dropped > 0 && d.digits[keep] >= '5') increment(kept);
        }
    }
    // kept now holds round(|value| x 10^decimals); place the point.
    kept.erase(0, std::min(kept.find_first_not_of('0'), kept.size() - 1));
    const bool is_zero = kept == "0";
    if (kept.size() < static_cast<std::size_t>(decimals) + 1) {
        kept.insert(0, decimals + 1 - kept.size(), '0');
    }
    if (decimals > 0) kept.insert(kept.size() - decimals, ".");
    return (d.negative && !is_zero) ? "-" + kept : kept;
}

double round_through_text(double value) {
    if (!std::isfinite(value)) return value;
    return read_back(general_text(value));
}

bool text_rounding_may_matter(double value, double bound) {
    const double scale = std::max({1.0, std::fabs(value), std::fabs(bound)});
    return !(std::fabs(value - bound) > 1e-9 * scale);
}

double round_through_fixed(double value, int decimals) {
    return read_back(format_fixed(value, decimals));
}

std::string with_thousands(std::size_t count) {
    std::string digits = std::to_string(count);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

}  // namespace cytomarin
