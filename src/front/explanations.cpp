/*
 * Turns design explanations into JSON for scripts: one object per design, with its strand, its
 * window, the tallies of the forward and reverse searches, and the pairing tally. Removed counts
 * become an object keyed by rule name, so each array's indexes must match the rule enum's values.
 */
#include "front/explanations.h"

#include <string>

#include "engine/setup/design_strand.h"

namespace cytomarin::front {
namespace {

std::string_view strand_name(DesignStrand strand) {
    return strand == DesignStrand::Top ? "top" : "bottom";
}

template <class Rule, std::size_t N>
nlohmann::ordered_json removed_json(const std::array<std::size_t, N>& removed) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // Each index r is cast to the rule enum, so removed[r] must hold the count of the rule whose
    // value is r. For example, removed[2] is written under the name of rule 2.
    for (std::size_t r = 0; r < N; ++r)
        json[std::string(rule_name(static_cast<Rule>(r)))] = removed[r];
    return json;
}

nlohmann::ordered_json search_json(const SearchTally& search) {
    return {{"considered", search.considered},
            {"removed", removed_json<CandidateRule>(search.removed)},
            {"accepted", search.accepted}};
}

nlohmann::ordered_json side_json(const SideTally& side) {
    return {{"strict", search_json(side.strict)},
            {"less_strict",
             side.less_strict ? search_json(*side.less_strict) : nlohmann::ordered_json(nullptr)}};
}

nlohmann::ordered_json pairs_json(const std::optional<PairTally>& pairs) {
    // A design without pairing gives null for pairs rather than an object of zeros.
    if (!pairs) return nullptr;
    return {{"considered", pairs->considered},
            {"removed", removed_json<PairRule>(pairs->removed)},
            {"reported", pairs->reported},
            {"not_needed", pairs->not_needed()},
            {"limit_reached", pairs->limit_reached}};
}

}  // namespace

nlohmann::ordered_json explanation_json(const std::vector<DesignExplanation>& designs) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const DesignExplanation& design : designs) {
        all.push_back({{"strand", strand_name(design.strand)},
                       {"window", design.window == 0 ? nlohmann::ordered_json(nullptr)
                                                     : nlohmann::ordered_json(design.window)},
                       {"forward", side_json(design.forward)},
                       {"reverse", side_json(design.reverse)},
                       {"pairs", pairs_json(design.pairs)}});
    }
    return all;
}

}  // namespace cytomarin::front
