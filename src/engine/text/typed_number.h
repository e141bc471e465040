#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace cytomarin {

// A number as a person typed it into a box, or as a program gave it. A box's text stays
// as typed because a run reads it at a fixed point among its messages: whether a box is
// empty or holds a blank decides what a run does, its text is shown in reports, and a text
// that is no number stops the run only where it is read, after the messages before it.
// A given number reads as itself and is never parsed. Every front end hands its boxes or
// numbers over in this type, and `value` is the one place they are read.
template <typename Number>
class TypedNumber {
  public:
    TypedNumber() = default;  // an empty box
    // A box's text; implicit, since a box holds text.
    TypedNumber(std::string typed) : held_(std::move(typed)) {}
    TypedNumber(const char* typed) : held_(std::string(typed)) {}
    static TypedNumber given(Number number) {
        TypedNumber typed;
        typed.held_ = number;
        return typed;
    }

    // Whether a box holds exactly this text; a given number holds none.
    bool holds(std::string_view typed) const {
        const auto* text = std::get_if<std::string>(&held_);
        return text && *text == typed;
    }
    // The typed text, or the given number written out.
    std::string text() const;
    // The number, reading typed text now: a text that is no number stops the action with
    // "'TEXT' is not a valid integer value" (or "floating point value").
    Number value() const;
    void clear() { held_ = std::string(); }

    bool operator==(const TypedNumber&) const = default;

  private:
    std::variant<std::string, Number> held_;
};

// Positions: whole numbers in the 32-bit range when typed; a given number may be larger.
using TypedInteger = TypedNumber<long>;
// Limits read with a point as the decimal separator.
using TypedDecimal = TypedNumber<double>;

extern template class TypedNumber<long>;
extern template class TypedNumber<double>;

}  // namespace cytomarin
