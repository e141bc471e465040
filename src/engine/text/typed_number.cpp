/*
 * TypedNumber holds either the text the user typed or a number. text() returns the typed text
 * unchanged or writes the number out. value() parses typed text on each call, which can throw
 * ActionError, or returns the stored number.
 */
#include "engine/text/typed_number.h"

#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"

namespace cytomarin {
namespace {

// The null pointer's type selects the overload for Number. The long form reads through
// parse_integer and is therefore limited to the int range.
long read_typed(std::string_view text, long*) {
    return parse_integer(text);
}
double read_typed(std::string_view text, double*) {
    return parse_decimal(text);
}

std::string written(long number) {
    return std::to_string(number);
}
std::string written(double number) {
    return format_general(number);
}

}  // namespace

template <typename Number>
std::string TypedNumber<Number>::text() const {
    if (const auto* typed = std::get_if<std::string>(&held_)) return *typed;
    return written(std::get<Number>(held_));
}

template <typename Number>
Number TypedNumber<Number>::value() const {
    if (const auto* typed = std::get_if<std::string>(&held_))
        return read_typed(*typed, static_cast<Number*>(nullptr));
    return std::get<Number>(held_);
}

// The member templates are defined only in this file, so these two explicit instantiations are
// what other files link against.
template class TypedNumber<long>;
template class TypedNumber<double>;

}  // namespace cytomarin
