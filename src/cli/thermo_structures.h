#pragma once

#include <CLI/CLI.hpp>

#include <string>

#include "cli/choice_options.h"

namespace cytomarin::cli {

// What a structure by thermodynamic alignment is computed under and printed as.
struct ThermoStructureOptions {
    ReactionOptions reaction;
    double temperature = 37;
    std::string format = "text";
};

void add_thermo_structure_options(CLI::App& command, ThermoStructureOptions& options);

// The most stable hairpin of an oligo: "dG TM" then its drawing, or JSON.
void run_thermo_hairpin(const std::string& oligo, const ThermoStructureOptions& options);

}  // namespace cytomarin::cli
