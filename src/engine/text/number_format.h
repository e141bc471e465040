#pragma once

#include <cstddef>
#include <string>

namespace cytomarin {

// The general number format: at most 15 significant digits, the shortest form,
// no trailing zeros, a point as decimal separator (59.7686792098655, 66, 0.05).
std::string format_general(double value);

// A fixed format with `decimals` digits after the point ("0.0", "0.00", "0.000").
// Rounds half away from zero, applied to the value's 15-significant-digit decimal
// form, so 45.005 gives "45.01" although its binary value lies just below.
std::string format_fixed(double value, int decimals);

// What a value becomes when it is handed on as general-format text and read back.
double round_through_text(double value);

// Rounding to 15 significant digits moves a value by less than a millionth of a
// millionth of its size, so a value farther than this from a bound compares with it the
// same before and after: hot paths make the text only when it may matter.
bool text_rounding_may_matter(double value, double bound);

// What a value becomes when it is written with `decimals` fixed digits and read back.
double round_through_fixed(double value, int decimals);

// A count with its thousands separated by commas, as messages write them: 100,000.
std::string with_thousands(std::size_t count);

}  // namespace cytomarin
