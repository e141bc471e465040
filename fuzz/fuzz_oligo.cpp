// The routines that judge one or two oligos, on arbitrary text: Tm formulas and the
// calculators, 3'-end hairpins (design window and tool window), end stability, the
// pairing score, its drawing and the dot-plot window, the sequence rules and utilities,
// base composition. Fast paths must agree with the plain routines; the utilities keep
// their own laws.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/action_error.h"
#include "engine/candidates/context_rules.h"
#include "engine/candidates/end3_rules.h"
#include "engine/candidates/runs_filter.h"
#include "engine/structure/align_grid.h"
#include "engine/structure/dot_plot.h"
#include "engine/structure/hairpin_3end.h"
#include "engine/structure/hairpin_tool.h"
#include "engine/structure/primer_dot_plot.h"
#include "engine/thermo/end_stability.h"
#include "engine/thermo/melting_temperature.h"
#include "engine/thermo/tm_calculators.h"
#include "engine/tools/base_composition.h"
#include "engine/tools/sequence_tools.h"

namespace {

using namespace cytomarin;

// The Tm or the error message, as text, for comparing two ways of computing it.
std::string tm_or_error(auto compute) {
    try {
        return std::to_string(compute());
    } catch (const ActionError& e) {
        return e.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 300) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const double concentrations[] = {0.1868, 0.05, 0, -1, 1e-300, 1e300};
    const TReactionConditions conditions{
        static_cast<TTmFormula>(data[0] % 5), concentrations[(data[0] >> 3) % 6],
        concentrations[(data[0] >> 5) % 6], true, NearestNeighborConditions{}};
    TmCalculator calculator(conditions);
    if (tm_or_error([&] { return Tm_by_formula(text, conditions); }) !=
        tm_or_error([&] { return calculator(text); })) {
        std::abort();
    }
    Hairpin_3end(text);
    hairpin_tool_analysis(text);
    const std::size_t half = text.size() / 2;
    const std::string_view s1 = std::string_view(text).substr(0, half);
    const std::string_view s2 = std::string_view(text).substr(half);
    if (pairing_ratio_value(s1, s2) != dot_plot(s1, s2).pairing.ratio) std::abort();
    Align_grid(s1, s2);
    Runs_filter(text);
    for (const auto variant : kAllVariants) {
        CG_CHG_CHH_forw(text, variant);
        CG_CHG_CHH_forw2(text, variant);
        End3_rev(text, variant);
    }

    // The tool windows' computations.
    tm_or_error([&] { return calculator_tm_wetmur_sninsky(text, *conditions.salt_molar, 8e-7); });
    tm_or_error(
        [&] { return calculator_tm_bolton_mccarthy_rychlik(text, *conditions.salt_molar); });
    calculator_tm_wallace_ikatura(text);
    if (const auto ends = end_stability(text)) {
        if (ends->lines().size() != 6 || ends->too_stable != (ends->three_prime_dg <= -5)) {
            std::abort();
        }
    }
    try {
        const PrimerDotPlot plot = primer_dot_plot(s1, s2);
        if (plot.matrix.size() != s2.size() || plot.annealing() == plot.result_line.empty()) {
            std::abort();
        }
    } catch (const ActionError&) {
        if (!s1.empty() && !s2.empty() && text.size() <= kDotPlotLongestInput) std::abort();
    }
    if (reverse_complement_of_bases(reverse_complement_of_bases(text)) != acgt_only(text) ||
        just_reverse(just_reverse(text)) != just_complement(just_complement(text))) {
        std::abort();
    }
    if (const auto at = find_first(text, s2); at && at->start > half) std::abort();
    gc_content_line(text);
    const auto counts = base_count_lines(text);
    if (counts.has_value() != !acgt_only(text).empty()) std::abort();
    return 0;
}
