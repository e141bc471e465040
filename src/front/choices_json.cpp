/*
 * Builds the JSON description of the design choices. Each named table becomes its values and
 * default, and each number choice its default, bounds, unit, scope and meaning. Each range choice
 * becomes a two-number default plus its least value. ordered_json keeps insertion order, so named
 * tables come first, then numbers, then ranges.
 */
#include "front/choices_json.h"

#include <cmath>

#include "engine/design/design_choices.h"

namespace cytomarin::front {
namespace {

template <typename Table>
nlohmann::ordered_json named(const Table& table) {
    // An empty default name means the table has no default, written as null rather than as an
    // empty string.
    const std::string_view fallback = table.default_name();
    return {{"values", table.names()},
            {"default", fallback.empty() ? nlohmann::ordered_json()
                                         : nlohmann::ordered_json(std::string(fallback))}};
}

// Whole numbers as integers, so that a script can hand them to an option that takes one.
nlohmann::ordered_json number(double value) {
    // The 1e15 cap keeps the cast inside long long. For example, 20.0 is written 20, 0.5 stays
    // 0.5, and 1e20 stays a double.
    if (std::abs(value) < 1e15 && std::trunc(value) == value) return static_cast<long long>(value);
    return value;
}

// No bound, or no default (a filter that is off), is null.
nlohmann::ordered_json bound(double value) {
    // The comparison with kUnbounded is exact, so only that value becomes null.
    return value == kUnbounded ? nlohmann::ordered_json() : number(value);
}

}  // namespace

nlohmann::ordered_json choices_json() {
    nlohmann::ordered_json choices = {
        {std::string(kVariantChoices.what), named(kVariantChoices)},
        {std::string(kFormulaChoices.what), named(kFormulaChoices)},
        {std::string(kStrandChoices.what), named(kStrandChoices)},
        {std::string(kMaxLengthChoices.what), named(kMaxLengthChoices)},
        {std::string(kFormatChoices.what), named(kFormatChoices)},
        {std::string(kSaltCorrectionChoices.what), named(kSaltCorrectionChoices)},
        {std::string(kAssayChoices.what), named(kAssayChoices)},
        {std::string(kFillChoices.what), named(kFillChoices)},
    };
    for (const NumberChoice* choice : kNumberChoices) {
        choices[std::string(choice->name)] = {{"default", bound(choice->default_value)},
                                              {"least", bound(choice->least)},
                                              {"most", bound(choice->most)},
                                              {"unit", choice->unit},
                                              {"applies_to", choice->applies_to},
                                              {"meaning", choice->meaning}};
    }
    for (const RangeChoice* choice : kRangeChoices) {
        choices[std::string(choice->name)] = {
            {"default", {number(choice->default_from), number(choice->default_to)}},
            {"least", number(choice->least)},
            {"unit", choice->unit},
            {"applies_to", choice->applies_to},
            {"meaning", choice->meaning}};
    }
    return choices;
}

}  // namespace cytomarin::front
