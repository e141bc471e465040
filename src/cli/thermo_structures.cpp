/*
 * Provides the thermodynamic structure commands: options shared by both for reaction conditions,
 * ΔG temperature and output format; the dimer subcommand; and the hairpin run that the hairpin
 * command uses for --thermo. Both pass their oligos through oligo_of and combine the reaction and
 * temperature into StructureConditions. Both then ask the engine for the most stable structure and
 * print it with the same printer.
 */
#include "cli/thermo_structures.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "engine/text/number_format.h"
#include "engine/thermo/thermodynamic_alignment.h"
#include "engine/tools/oligo_text.h"

namespace cytomarin::cli {
namespace {

struct DimerOptions {
    std::string first;
    std::string second;
    bool end = false;
    ThermoStructureOptions structure;
};

// Pairs the reaction conditions from the options with the temperature at which ΔG is computed.
StructureConditions conditions_of(const ThermoStructureOptions& options) {
    return {options.reaction.conditions(), options.temperature};
}

// ΔG to hundredths of a kcal/mol and Tm to tenths of a degree: the precision of the
// parameters behind them.
void print(const std::optional<SecondaryStructure>& structure,
           const ThermoStructureOptions& options) {
    if (options.format == "json") {
        nlohmann::ordered_json json;
        // In JSON, a missing structure gives null for dg and tm and an empty structure array, so
        // all three keys are always present.
        json["dg"] = structure ? nlohmann::ordered_json(round_through_fixed(structure->dg, 2))
                               : nlohmann::ordered_json(nullptr);
        json["tm"] = structure ? nlohmann::ordered_json(round_through_fixed(structure->tm, 1))
                               : nlohmann::ordered_json(nullptr);
        json["structure"] = structure ? structure->drawing : std::vector<std::string>{};
        std::cout << json.dump() << "\n";
        return;
    }
    if (!structure) {
        // In text, a missing structure prints "NA NA" and no drawing lines.
        std::cout << "NA NA\n";
        return;
    }
    std::cout << format_fixed(structure->dg, 2) << " " << format_fixed(structure->tm, 1) << "\n";
    for (const auto& line : structure->drawing)
        std::cout << line << "\n";
}

void run_dimer(const DimerOptions& options) {
    const std::string first = oligo_of(options.first);
    const std::string second = oligo_of(options.second);
    // --end constrains the 3' end of the first oligo, so the order of A and B matters when it is
    // set.
    print(most_stable_dimer(first, second, conditions_of(options.structure),
                            options.end ? DimerReach::ThreePrimeEndOfFirst : DimerReach::Anywhere),
          options.structure);
}

}  // namespace

void add_thermo_structure_options(CLI::App& command, ThermoStructureOptions& options) {
    add_reaction_options(command, options.reaction);
    command.add_option("--temperature", options.temperature, "temperature of ΔG (°C)")
        ->capture_default_str();
    // --format accepts only text or json, so print treats every value other than json as text.
    command.add_option("--format", options.format, "text or json")
        ->check(CLI::IsMember({"text", "json"}))
        ->capture_default_str();
}

void run_thermo_hairpin(const std::string& oligo, const ThermoStructureOptions& options) {
    print(most_stable_hairpin(oligo_of(oligo), conditions_of(options)), options);
}

void add_dimer_command(CLI::App& app, bool act) {
    auto options = std::make_shared<DimerOptions>();
    auto* dimer = app.add_subcommand(
        "dimer",
        "Most stable duplex of two oligos by nearest-neighbour thermodynamics: ΔG (kcal/mol) "
        "and Tm (°C), then the structure");
    dimer->add_option("A", options->first, "first oligo, 5' to 3'")->required();
    dimer->add_option("B", options->second, "second oligo, 5' to 3'")->required();
    dimer->add_flag("--end", options->end,
                    "only duplexes that pair the 3'-terminal base of A (those a polymerase "
                    "extends)");
    add_thermo_structure_options(*dimer, options->structure);
    // dimer has no option checks of its own; a parse-only run returns at once.
    dimer->callback([options, act] {
        if (!act) return;
        run_dimer(*options);
    });
}

}  // namespace cytomarin::cli
