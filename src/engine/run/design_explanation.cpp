/*
 * Turns the tallies of a `DesignExplanation` into lines people read. Each line is prefixed with
 * the design's strand and window. The searches of each side give one line each, and the pairing
 * gives one more. Rules are named through `rule_name` in their enum order, with `removed_text`
 * shared by pair rules and candidate rules through its template parameter.
 * `some_design_found_no_pair` tells whether any design ended without a reported pair.
 */
#include "engine/run/design_explanation.h"

#include <algorithm>
#include <numeric>

namespace cytomarin {

std::string_view rule_name(PairRule rule) {
    // The names are indexed by the enum's value, so their order must follow `PairRule`'s
    // declaration.
    constexpr std::array<std::string_view, kPairRuleCount> kNames = {
        "amplicon",   "tm_range", "tm_difference", "junction", "pairing",
        "structures", "probe",    "specificity",   "msp"};
    return kNames[static_cast<std::size_t>(rule)];
}

// The sum of all per-rule removals; `not_needed` subtracts it and the reported count from those
// considered.
std::size_t PairTally::removed_total() const {
    return std::accumulate(removed.begin(), removed.end(), std::size_t{0});
}

namespace {

// "top strand, window 3"
std::string design_name(const DesignExplanation& design) {
    std::string name = design.strand == DesignStrand::Top ? "top strand" : "bottom strand";
    // Window 0 stands for the record's regions and gets no suffix, giving "top strand"; window 3
    // gives "top strand, window 3".
    if (design.window != 0) name += ", window " + std::to_string(design.window);
    return name;
}

template <class Rule, std::size_t N>
std::string removed_text(const std::array<std::size_t, N>& removed) {
    // Every rule is listed, zeros included, the first after a space and the rest after commas:
    // "removed by amplicon 3, tm_range 0, …".
    std::string text = "removed by";
    for (std::size_t r = 0; r < N; ++r) {
        text += (r ? ", " : " ") + std::string(rule_name(static_cast<Rule>(r))) + " " +
                std::to_string(removed[r]);
    }
    return text;
}

std::string search_line(const SearchTally& search) {
    return std::to_string(search.considered) + " considered, " +
           removed_text<CandidateRule>(search.removed) + ", " + std::to_string(search.accepted) +
           " accepted";
}

std::string pairs_line(const PairTally& pairs) {
    std::string line = std::to_string(pairs.considered) + " considered, " +
                       removed_text<PairRule>(pairs.removed) + ", " +
                       std::to_string(pairs.reported) + " reported, " +
                       std::to_string(pairs.not_needed()) + " not needed";
    // The note appears only when the pairing stopped at the limit, telling the reader the "not
    // needed" count was cut short.
    if (pairs.limit_reached) line += " (the pairing stopped at the variant's limit of pairs)";
    return line;
}

}  // namespace

std::vector<std::string> explanation_lines(const DesignExplanation& design) {
    std::vector<std::string> lines;
    const std::string name = design_name(design);
    // The less strict line is added only for a side whose strict search came up empty and
    // switched.
    const auto add_side = [&](std::string_view side, const SideTally& tally) {
        lines.push_back(name + ", " + std::string(side) + " strict: " + search_line(tally.strict));
        if (tally.less_strict) {
            lines.push_back(name + ", " + std::string(side) +
                            " less strict: " + search_line(*tally.less_strict));
        }
    };
    add_side("forward", design.forward);
    add_side("reverse", design.reverse);
    // With no pair tally, a side had no candidate, and the pairs line says so in place of counts.
    lines.push_back(name + ", pairs: " +
                    (design.pairs ? pairs_line(*design.pairs)
                                  : std::string("none considered, a side has no candidate")));
    return lines;
}

bool some_design_found_no_pair(const std::vector<DesignExplanation>& designs) {
    // True when any design has no pair tally or reported zero pairs; an empty list gives false.
    return std::any_of(designs.begin(), designs.end(), [](const DesignExplanation& design) {
        return !design.pairs || design.pairs->reported == 0;
    });
}

}  // namespace cytomarin
