#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <utility>

#include "engine/design/design_choices.h"
#include "engine/text/number_format.h"

namespace cytomarin::cli {

// "added on both sides of each target (bases)": a choice's meaning and unit.
std::string described(std::string_view meaning, std::string_view unit);
std::string described(const NumberChoice& choice);

// The option of a table of named choices: only its names accepted, its default shown.
template <typename Table>
CLI::Option* add_choice(CLI::App& command, const std::string& name, std::string& value,
                        const Table& table, const std::string& description) {
    return command.add_option(name, value, description)
        ->check(CLI::IsMember(table.names()))
        ->capture_default_str();
}

// The adapter tails of order sheets and pools: "illumina", "none" or "FWD,REV", checked
// when read.
CLI::Option* add_tails_option(CLI::App& command, std::string& value);
// The order in which an order sheet fills a plate's wells.
CLI::Option* add_fill_option(CLI::App& command, std::string& value);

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

// A range's option, MIN:MAX, set only when given; its default is shown.
CLI::Option* add_range(CLI::App& command, const RangeChoice& choice,
                       std::optional<std::string>& text);

// The two numbers of a range as given, or its defaults; text that is no MIN:MAX of numbers
// is a usage error.
std::pair<double, double> range_of(const RangeChoice& choice,
                                   const std::optional<std::string>& text);

// The ranges a pair must keep, as options.
struct RangeOptions {
    std::optional<std::string> amplicon;
    std::optional<std::string> tm;
    std::optional<double> max_tm_difference;

    PairRanges ranges() const;
};

void add_range_options(CLI::App& command, RangeOptions& options);

// A probe for each pair, and its ranges; the ranges without `--probe` are a usage error.
struct ProbeOptions {
    bool probe = false;
    std::optional<std::string> length;
    std::optional<std::string> tm_gap;

    std::optional<ProbeRules> rules() const;
};

void add_probe_options(CLI::App& command, ProbeOptions& options);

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

// The structure filters of a design, off unless given.
struct StructureOptions {
    std::optional<double> max_hairpin_tm;
    std::optional<double> max_dimer_tm;

    StructureLimits limits() const;
};

void add_structure_options(CLI::App& command, StructureOptions& options);

// Reaction options without the nearest-neighbour formula, or without a structure filter
// where a command has them (`limits`), are a usage error: they would change nothing.
void check_reaction_options(const ReactionOptions& options, TTmFormula formula,
                            const std::optional<StructureLimits>& limits = std::nullopt);

}  // namespace cytomarin::cli
