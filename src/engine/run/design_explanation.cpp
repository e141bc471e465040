#include "engine/run/design_explanation.h"

#include <numeric>

namespace cytomarin {

std::string_view rule_name(PairRule rule) {
    constexpr std::array<std::string_view, kPairRuleCount> kNames = {
        "amplicon", "tm_range",   "tm_difference", "junction",
        "pairing",  "structures", "probe",         "specificity"};
    return kNames[static_cast<std::size_t>(rule)];
}

std::size_t PairTally::removed_total() const {
    return std::accumulate(removed.begin(), removed.end(), std::size_t{0});
}

}  // namespace cytomarin
