#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace cytomarin {

// Which pairs of a panel may not share a tube: conflicts[i] holds every pair that pair i
// may not share one with (the relation is symmetric).
using PoolConflicts = std::vector<std::vector<std::size_t>>;

// How many pools there may be, and how many pairs a pool may hold; none: no limit.
struct PoolLimits {
    std::optional<std::size_t> pools;
    std::optional<std::size_t> pool_size;
};

// Pairs assigned to pools, numbered from 0; a pair the limits leave no pool for has none.
struct PoolAssignment {
    std::vector<std::optional<std::size_t>> pool_of;
    std::size_t pools = 0;

    std::vector<std::size_t> unplaced() const;
};

// Few pools without a conflict inside any: pairs taken most constrained first (the most
// pools among their placed conflicts, then the most conflicts, then the first given), each
// into the first pool it fits, a new one where none does and the limits allow. The same
// panel always gives the same pools.
PoolAssignment assign_pools(const PoolConflicts& conflicts, const PoolLimits& limits);

// The same with pairs taken in the order given: the baseline a pool search is measured by.
PoolAssignment assign_pools_first_fit(const PoolConflicts& conflicts, const PoolLimits& limits);

// A lower bound on the pools any assignment needs: the largest set of pairs that conflict
// with each other found (no two may share a pool), or the pairs over the pool size.
std::size_t least_pools_bound(const PoolConflicts& conflicts, const PoolLimits& limits);

}  // namespace cytomarin
