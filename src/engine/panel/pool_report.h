#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/panel/pool_assignment.h"
#include "engine/panel/pool_conflicts.h"

namespace cytomarin {

// How good the pools are: how many, beside pairs taken in the order given and beside the
// least any assignment needs; and the dimers judged on the way.
struct PoolFigures {
    std::size_t first_fit_pools = 0;
    std::size_t lower_bound = 0;
    std::size_t dimer_evaluations = 0;
};

// The pool report people read: per pool its pairs and its three most stable 3'-end dimers
// between oligos of different pairs, with ΔG and drawing; the pairs no pool could take;
// then the figures. `names` are the pairs' names, in the panel's order.
std::string pool_report(const std::vector<std::string>& names, const std::vector<PoolPair>& pairs,
                        const PoolAssignment& assignment, const PanelConflicts& conflicts,
                        const PoolRules& rules, const PoolFigures& figures);

}  // namespace cytomarin
