/*
 * Registers the tm subcommand, which prints one melting temperature line per oligo. The chosen
 * formula and the optional salt and primer concentrations build the conditions, and the
 * nearest-neighbour reaction options are attached to them. Each oligo, checked by oligo_of, then
 * gets its Tm range. The reaction options are checked against the formula during parsing.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/choice_options.h"
#include "cli/commands.h"
#include "engine/action_error.h"
#include "engine/design/design_choices.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "engine/thermo/melting_temperature.h"
#include "engine/thermo/tm_calculators.h"
#include "engine/tools/oligo_text.h"

namespace cytomarin::cli {
namespace {

struct TmOptions {
    std::string formula = "none";
    // The concentrations are kept as text and parsed by parse_optional_concentration only when the
    // command runs.
    std::string salt_molar;
    std::string primer_millimolar;
    ReactionOptions reaction;
    std::vector<std::string> oligos;
};

void run_tm(const TmOptions& options) {
    TReactionConditions conditions = conditions_for_tm(
        *kFormulaChoices.find(options.formula), parse_optional_concentration(options.salt_molar),
        parse_optional_concentration(options.primer_millimolar));
    conditions.nearest_neighbor = options.reaction.conditions();
    // The nearest-neighbour conditions are only checked when that formula is chosen.
    if (conditions.formula == TTmFormula::NearestNeighbor) {
        const std::string fault = conditions_fault(conditions.nearest_neighbor);
        if (!fault.empty()) throw ActionError(fault);
    }
    for (const auto& oligo : options.oligos) {
        const std::string bases = oligo_of(oligo);
        // A degenerate oligo melts over a range: its least and most stable forms.
        const TmRange range = Tm_range_by_formula(bases, conditions);
        std::cout << format_general(range.low);
        // The high end of the range is printed as a second number only for an oligo with more than
        // one form under the nearest-neighbour formula; otherwise the line holds range.low alone.
        if (form_count(bases) > 1 && conditions.formula == TTmFormula::NearestNeighbor)
            std::cout << " " << format_general(range.high);
        // Each line is flushed as soon as its oligo is computed, before the next oligo starts.
        std::cout << "\n" << std::flush;
    }
}

}  // namespace

void add_tm_command(CLI::App& app, bool act) {
    auto options = std::make_shared<TmOptions>();
    auto* tm = app.add_subcommand("tm", "Melting temperature of oligos, one line each");
    add_choice(*tm, "--formula", options->formula, kFormulaChoices,
               listed(kFormulaChoices.names()) + " (none computes by Wetmur-Sninsky)");
    tm->add_option("--salt", options->salt_molar,
                   "salt concentration in mol/L (default 0.1868; 0.05 for "
                   "bolton-mccarthy-rychlik)");
    tm->add_option("--primer", options->primer_millimolar,
                   "primer concentration in mmol/L (default 0.0008)");
    add_reaction_options(*tm, options->reaction);
    tm->add_option("OLIGO", options->oligos, "oligonucleotides, 5' to 3'")->required();
    tm->callback([options, act] {
        check_reaction_options(options->reaction, *kFormulaChoices.find(options->formula));
        if (!act) return;
        run_tm(*options);
    });
}

}  // namespace cytomarin::cli
