#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/candidates/search_tally.h"
#include "engine/setup/design_strand.h"

namespace cytomarin {

// The rules a combination of a forward and a reverse candidate must pass, in the order
// pair selection applies them.
enum class PairRule : std::size_t {
    Amplicon,      // its length outside the range, or across a removed letter
    TmRange,       // a primer's Tm outside the range
    TmDifference,  // the two Tm differ too much
    Junction,      // the amplicon's 3'-end junction folds back
    Pairing,       // the primers pair with each other above the limit
    Structures,    // a hairpin or dimer melts above its limit
    Probe,         // no probe fits the amplicon
    Specificity,   // the check against the genome turned it down
    Msp,           // MSP: no unmethylated pair over the same CG sites, of about its length
};
inline constexpr std::size_t kPairRuleCount = 9;
std::string_view rule_name(PairRule rule);

// One side's searches: the strict one, and the less strict one when the strict found
// nothing.
struct SideTally {
    SearchTally strict;
    std::optional<SearchTally> less_strict;
    bool operator==(const SideTally&) const = default;
};

// What the pairing tested: every combination judged is removed by a rule, reported, or
// left unreported because the design had its pairs before it was needed.
struct PairTally {
    std::size_t considered = 0;
    std::array<std::size_t, kPairRuleCount> removed{};
    std::size_t reported = 0;
    // The pairing stopped at the variant's limit of pairs.
    bool limit_reached = false;

    void remove(PairRule rule, std::size_t count = 1) {
        removed[static_cast<std::size_t>(rule)] += count;
    }
    std::size_t removed_total() const;
    // Passed every rule it was judged by, but the design had its pairs already.
    std::size_t not_needed() const { return considered - removed_total() - reported; }
    bool operator==(const PairTally&) const = default;
};

// Why one design (a record's regions, or one of its windows) found the pairs it found.
struct DesignExplanation {
    DesignStrand strand = DesignStrand::Top;
    std::size_t window = 0;  // 1-based option-B window; 0: the record's regions
    SideTally forward;
    SideTally reverse;
    // None when a side found no candidate and nothing was paired.
    std::optional<PairTally> pairs;
    bool operator==(const DesignExplanation&) const = default;
};

// Why a design found what it found, as people read it: one line per search and one for
// the pairing, each beginning with the design ("top strand, window 3"), every rule named
// in the order it is applied.
std::vector<std::string> explanation_lines(const DesignExplanation& design);

// Whether one of the designs reported no pair.
bool some_design_found_no_pair(const std::vector<DesignExplanation>& designs);

}  // namespace cytomarin
