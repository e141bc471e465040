/*
 * Builds the readable report of a pool assignment. Each pool in turn gathers the pairs whose
 * `pool_of` entry names it and lists their names. It then asks `PanelConflicts` for the most
 * stable interactions among those members and draws each of those dimers again from the oligos.
 * After the pools come the pairs the assignment left unplaced, then one closing line of
 * `PoolFigures`. `names`, `pairs` and `assignment.pool_of` are all read with the same index k, so
 * all three must follow the panel's order.
 */
#include "engine/panel/pool_report.h"

#include <algorithm>

#include "engine/text/number_format.h"

namespace cytomarin {
namespace {

// The most interactions listed under one pool; `most_stable_within` may return fewer, as in a pool
// of a single pair.
constexpr std::size_t kShownInteractions = 3;

// Oligo 0 gets "_F" and any other value "_R", so the reverse oligo of a pair named "EGFR2" is
// written "EGFR2_R".
std::string oligo_name(const std::vector<std::string>& names, std::size_t pair, int oligo) {
    return names[pair] + (oligo == 0 ? "_F" : "_R");
}

void append_interactions(std::string& report, const std::vector<std::size_t>& members,
                         const std::vector<std::string>& names, const std::vector<PoolPair>& pairs,
                         const PanelConflicts& conflicts, const PoolRules& rules) {
    const std::vector<PoolInteraction> found =
        conflicts.most_stable_within(members, kShownInteractions);
    for (const PoolInteraction& i : found) {
        report += "  " + format_fixed(i.dg, 2) +
                  " kcal/mol: " + oligo_name(names, i.first_pair, i.first_oligo) +
                  " (3' end) with " + oligo_name(names, i.second_pair, i.second_oligo) + "\n";
        // The ΔG line comes from the stored interaction, but the drawing needs the dimer computed
        // again. It uses the same conditions as the conflict rules, with the first oligo as the
        // one whose 3' end pairs, matching the "(3' end)" label. When no dimer comes back, the ΔG
        // line stands without a drawing.
        const auto dimer = most_stable_dimer(pool_oligo(pairs[i.first_pair], i.first_oligo),
                                             pool_oligo(pairs[i.second_pair], i.second_oligo),
                                             rules.dimer, DimerReach::ThreePrimeEndOfFirst);
        if (!dimer) continue;
        for (const std::string& line : dimer->drawing)
            report += "    " + line + "\n";
    }
}

}  // namespace

std::string pool_report(const std::vector<std::string>& names, const std::vector<PoolPair>& pairs,
                        const PoolAssignment& assignment, const PanelConflicts& conflicts,
                        const PoolRules& rules, const PoolFigures& figures) {
    std::string report;
    // Pools are numbered from 0 here and shown from 1. Members are found by scanning every pair,
    // so they come in panel order, the order `most_stable_within` uses to break ties.
    for (std::size_t pool = 0; pool < assignment.pools; ++pool) {
        std::vector<std::size_t> members;
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            if (assignment.pool_of[k] == pool) members.push_back(k);
        }
        // A pool of one member reads "Pool 2: 1 pair" and any other count "pairs", including 0.
        report += "Pool " + std::to_string(pool + 1) + ": " + std::to_string(members.size()) +
                  (members.size() == 1 ? " pair\n" : " pairs\n");
        std::string listed;
        for (const std::size_t k : members)
            listed += (listed.empty() ? "" : ", ") + names[k];
        report += "  " + listed + "\n";
        append_interactions(report, members, names, pairs, conflicts, rules);
    }
    // The unplaced pairs get a line only when there are any; each name is preceded by a space
    // after the colon.
    const std::vector<std::size_t> left = assignment.unplaced();
    if (!left.empty()) {
        report += "No pool could take " + std::to_string(left.size()) +
                  (left.size() == 1 ? " pair" : " pairs") + " under the limits:";
        for (const std::size_t k : left)
            report += " " + names[k];
        report += "\n";
    }
    // For example: "Pools: 4 (first fit in the order given: 5; no assignment needs fewer than 3);
    // dimers judged: 190".
    report += "Pools: " + std::to_string(assignment.pools) +
              " (first fit in the order given: " + std::to_string(figures.first_fit_pools) +
              "; no assignment needs fewer than " + std::to_string(figures.lower_bound) +
              "); dimers judged: " + std::to_string(figures.dimer_evaluations) + "\n";
    return report;
}

}  // namespace cytomarin
