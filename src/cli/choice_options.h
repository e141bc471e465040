#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "engine/design/design_choices.h"
#include "engine/text/number_format.h"

namespace cytomarin::cli {

// "bases added on both sides of each target (bases)": a number's meaning and unit.
std::string described(const NumberChoice& choice);

// The bounds of a number as a validator: a range, or "at least" when it has no top.
CLI::Validator bounds_of(const NumberChoice& choice);

// The option of a number in the choices table: its name, meaning, default and bounds.
template <typename Value>
CLI::Option* add_number(CLI::App& command, const NumberChoice& choice, Value& value) {
    value = static_cast<Value>(choice.default_value);
    return command.add_option(option_name(choice), value, described(choice))
        ->check(bounds_of(choice))
        ->capture_default_str();
}

// The same for a number that is set only when given; its default is shown.
CLI::Option* add_number(CLI::App& command, const NumberChoice& choice,
                        std::optional<double>& value);

// The reaction the nearest-neighbour formula reads; what is left out takes its default.
struct ReactionOptions {
    std::optional<double> monovalent;
    std::optional<double> magnesium;
    std::optional<double> dntp;
    std::optional<double> oligo;
    std::optional<std::string> salt_correction;

    bool any_given() const;
    NearestNeighborConditions conditions() const;
};

void add_reaction_options(CLI::App& command, ReactionOptions& options);

// Reaction options without the nearest-neighbour formula are a usage error: they would
// change nothing.
void check_reaction_options(const ReactionOptions& options, TTmFormula formula);

}  // namespace cytomarin::cli
