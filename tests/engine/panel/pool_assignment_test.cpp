#include "engine/panel/pool_assignment.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cytomarin {
namespace {

PoolConflicts graph(std::size_t pairs,
                    const std::vector<std::pair<std::size_t, std::size_t>>& edges) {
    PoolConflicts conflicts(pairs);
    for (const auto& [a, b] : edges) {
        conflicts[a].push_back(b);
        conflicts[b].push_back(a);
    }
    return conflicts;
}

// No pool holds two pairs in conflict, nor more pairs than it may.
void expect_sound(const PoolConflicts& conflicts, const PoolAssignment& assignment,
                  const PoolLimits& limits) {
    std::vector<std::size_t> sizes(assignment.pools, 0);
    for (std::size_t a = 0; a < conflicts.size(); ++a) {
        if (!assignment.pool_of[a]) continue;
        ASSERT_LT(*assignment.pool_of[a], assignment.pools);
        ++sizes[*assignment.pool_of[a]];
        for (const std::size_t b : conflicts[a])
            EXPECT_NE(assignment.pool_of[a], assignment.pool_of[b]) << a << " " << b;
    }
    for (const std::size_t size : sizes) {
        EXPECT_GT(size, 0u);
        if (limits.pool_size) {
            EXPECT_LE(size, *limits.pool_size);
        }
    }
}

// A crown: pair 2k conflicts with every odd pair but 2k+1. Taken in the order given,
// first fit needs a pool per two pairs; two pools are enough.
PoolConflicts crown(std::size_t halves) {
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    for (std::size_t a = 0; a < halves; ++a) {
        for (std::size_t b = 0; b < halves; ++b) {
            if (a != b) edges.emplace_back(2 * a, 2 * b + 1);
        }
    }
    return graph(2 * halves, edges);
}

TEST(PoolAssignment, FewPoolsAndNoConflictInside) {
    struct Case {
        const char* what;
        PoolConflicts conflicts;
        PoolLimits limits;
        std::size_t pools;      // what the search finds
        std::size_t first_fit;  // the baseline
        std::size_t bound;      // the lower bound
        std::size_t unplaced;
    };
    const auto five_cycle = graph(5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}});
    const auto triangle_and_one = graph(4, {{0, 1}, {1, 2}, {0, 2}});
    for (const Case& c : {
             Case{"no pair", {}, {}, 0, 0, 0, 0},
             Case{"no conflict", graph(4, {}), {}, 1, 1, 1, 0},
             Case{"an odd cycle", five_cycle, {}, 3, 3, 2, 0},
             Case{"a crown", crown(4), {}, 2, 4, 2, 0},
             Case{"three in conflict", triangle_and_one, {}, 3, 3, 3, 0},
             Case{"a pool limit", triangle_and_one, {2, std::nullopt}, 2, 2, 3, 1},
             Case{"a size limit", graph(5, {}), {std::nullopt, 2}, 3, 3, 3, 0},
             Case{"both limits", graph(5, {}), {2, 2}, 2, 2, 3, 1},
         }) {
        SCOPED_TRACE(c.what);
        const PoolAssignment found = assign_pools(c.conflicts, c.limits);
        const PoolAssignment baseline = assign_pools_first_fit(c.conflicts, c.limits);
        expect_sound(c.conflicts, found, c.limits);
        expect_sound(c.conflicts, baseline, c.limits);
        EXPECT_EQ(found.pools, c.pools);
        EXPECT_EQ(baseline.pools, c.first_fit);
        EXPECT_EQ(least_pools_bound(c.conflicts, c.limits), c.bound);
        EXPECT_EQ(found.unplaced().size(), c.unplaced);
    }
}

// The same panel gives the same pools, however often it is pooled.
TEST(PoolAssignment, TheSamePanelGivesTheSamePools) {
    const PoolConflicts conflicts = crown(6);
    const PoolAssignment first = assign_pools(conflicts, {});
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(assign_pools(conflicts, {}).pool_of, first.pool_of);
}

}  // namespace
}  // namespace cytomarin
