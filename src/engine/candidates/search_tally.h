#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace cytomarin {

// The rules a candidate must pass, in the order a search is explained by: each candidate
// rejected is charged to the first of them it fails.
enum class CandidateRule : std::size_t {
    NoSite,         // its site is not found on the converted sequence
    RemovedLetter,  // its site spans a letter the cleaning removed
    KnownVariant,   // a common variant lies under its last bases at the 3' end
    MspSites,       // MSP: too few CG sites, or none among the last three bases at the 3' end
    MspCytosines,   // MSP: too few converted cytosines outside CG sites
    Runs,           // runs and composition
    Context,        // methylation context (BSP; MSP reads CG sites by its own rules)
    Hairpins,       // the 3' end folds back
    End3,           // 3'-end count
    TmGap,          // the two Tm of its site lie too close or too far apart
    SelfComplementary,
};
inline constexpr std::size_t kCandidateRuleCount = 11;
std::string_view rule_name(CandidateRule rule);

// What one search tested: every stretch is either removed by a rule or accepted.
struct SearchTally {
    std::size_t considered = 0;
    std::array<std::size_t, kCandidateRuleCount> removed{};
    std::size_t accepted = 0;

    void remove(CandidateRule rule) {
        ++considered;
        ++removed[static_cast<std::size_t>(rule)];
    }
    void accept() {
        ++considered;
        ++accepted;
    }
    bool operator==(const SearchTally&) const = default;
};

}  // namespace cytomarin
