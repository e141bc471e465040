/*
 * Maps each candidate rule to the short name a search tally reports it under.
 */
#include "engine/candidates/search_tally.h"

namespace cytomarin {

std::string_view rule_name(CandidateRule rule) {
    // Indexed by the enum's value, so the names must keep CandidateRule's order.
    constexpr std::array<std::string_view, kCandidateRuleCount> kNames = {
        "no_site", "removed_letter", "known_variant", "msp_sites", "msp_non_cpg_c",     "runs",
        "context", "hairpins",       "end3",          "tm_gap",    "self_complementary"};
    return kNames[static_cast<std::size_t>(rule)];
}

}  // namespace cytomarin
