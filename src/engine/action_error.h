#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace cytomarin {

// An error that stops the current action. Its message is the exact text a person sees;
// front ends catch it where the action began and show it.
class ActionError : public std::runtime_error {
  public:
    explicit ActionError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr std::string_view kDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view kInvalidFloatingPointOperation =
    "Invalid floating point operation";

[[noreturn]] inline void throw_division_by_zero() {
    throw ActionError(std::string(kDivisionByZero));
}
[[noreturn]] inline void throw_invalid_operation() {
    throw ActionError(std::string(kInvalidFloatingPointOperation));
}

}  // namespace cytomarin
