/*
 * Pools holds a partial assignment with each pool's size. place() puts a pair into the
 * lowest-numbered pool that has room and holds none of its conflicts, opens a new pool when the
 * limits allow, and otherwise leaves the pair unplaced. assign_pools orders pairs by how many
 * distinct pools their placed conflicts occupy, then by conflict count, while first fit takes them
 * as given. least_pools_bound grows one clique greedily from each pair and compares the largest
 * with the pools the size limit forces.
 */
#include "engine/panel/pool_assignment.h"

#include <algorithm>
#include <set>

namespace cytomarin {
namespace {

class Pools {
  public:
    // Only references are held, so the conflicts and limits must outlive the Pools; they do within
    // each function here.
    Pools(const PoolConflicts& conflicts, const PoolLimits& limits)
        : conflicts_(conflicts), limits_(limits) {
        assignment_.pool_of.assign(conflicts.size(), std::nullopt);
    }

    // Into the first pool the pair fits, or a new one; none when the limits allow neither.
    void place(std::size_t pair) {
        for (std::size_t pool = 0; pool < sizes_.size(); ++pool) {
            if (fits(pair, pool)) return put(pair, pool);
        }
        // A pool size of 0 also means no existing pool could have taken the pair, so it stays
        // unplaced.
        if (limits_.pools && sizes_.size() >= *limits_.pools) return;
        if (limits_.pool_size && *limits_.pool_size == 0) return;
        sizes_.push_back(0);
        put(pair, sizes_.size() - 1);
    }

    const std::optional<std::size_t>& pool_of(std::size_t pair) const {
        return assignment_.pool_of[pair];
    }

    PoolAssignment result() {
        assignment_.pools = sizes_.size();
        return assignment_;
    }

  private:
    bool fits(std::size_t pair, std::size_t pool) const {
        if (limits_.pool_size && sizes_[pool] >= *limits_.pool_size) return false;
        // An unplaced conflict has no pool, so it never blocks a pool.
        return std::none_of(conflicts_[pair].begin(), conflicts_[pair].end(),
                            [&](std::size_t other) { return pool_of(other) == pool; });
    }
    void put(std::size_t pair, std::size_t pool) {
        assignment_.pool_of[pair] = pool;
        ++sizes_[pool];
    }

    const PoolConflicts& conflicts_;
    const PoolLimits& limits_;
    PoolAssignment assignment_;
    std::vector<std::size_t> sizes_;
};

}  // namespace

// Indices come out in increasing order.
std::vector<std::size_t> PoolAssignment::unplaced() const {
    std::vector<std::size_t> pairs;
    for (std::size_t k = 0; k < pool_of.size(); ++k) {
        if (!pool_of[k]) pairs.push_back(k);
    }
    return pairs;
}

PoolAssignment assign_pools(const PoolConflicts& conflicts, const PoolLimits& limits) {
    const std::size_t n = conflicts.size();
    Pools pools(conflicts, limits);
    std::vector<std::set<std::size_t>> seen_pools(n);  // pools among each pair's conflicts
    std::vector<bool> taken(n, false);
    // Each round takes exactly one untaken pair, so all n pairs are placed or left unplaced once.
    for (std::size_t round = 0; round < n; ++round) {
        std::size_t next = n;
        for (std::size_t k = 0; k < n; ++k) {
            if (taken[k]) continue;
            const auto key = [&](std::size_t p) {
                return std::pair(seen_pools[p].size(), conflicts[p].size());
            };
            // The strict > keeps the lowest index among ties. A pair whose conflicts sit in pools
            // {0, 1} goes before one whose conflicts sit in {0}, whatever their conflict counts.
            if (next == n || key(k) > key(next)) next = k;
        }
        taken[next] = true;
        pools.place(next);
        // A pair left without a pool adds nothing to its conflicts' counts.
        if (const auto& pool = pools.pool_of(next)) {
            for (const std::size_t other : conflicts[next])
                seen_pools[other].insert(*pool);
        }
    }
    return pools.result();
}

PoolAssignment assign_pools_first_fit(const PoolConflicts& conflicts, const PoolLimits& limits) {
    Pools pools(conflicts, limits);
    for (std::size_t k = 0; k < conflicts.size(); ++k)
        pools.place(k);
    return pools.result();
}

std::size_t least_pools_bound(const PoolConflicts& conflicts, const PoolLimits& limits) {
    const std::size_t n = conflicts.size();
    std::vector<std::set<std::size_t>> adjacent(n);
    for (std::size_t k = 0; k < n; ++k)
        adjacent[k].insert(conflicts[k].begin(), conflicts[k].end());
    // From each pair, its conflicts by decreasing count, each kept when it conflicts with
    // every one kept before.
    std::size_t largest = n == 0 ? 0 : 1;
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<std::size_t> others(conflicts[k].begin(), conflicts[k].end());
        // The stable sort keeps the given order among equal counts, so the bound is the same for
        // the same panel.
        std::stable_sort(others.begin(), others.end(), [&](std::size_t a, std::size_t b) {
            return conflicts[a].size() > conflicts[b].size();
        });
        std::vector<std::size_t> clique = {k};
        for (const std::size_t other : others) {
            if (std::all_of(clique.begin(), clique.end(),
                            [&](std::size_t member) { return adjacent[other].contains(member); }))
                clique.push_back(other);
        }
        largest = std::max(largest, clique.size());
    }
    // This is a ceiling division: 10 pairs with a pool size of 4 need (10+3)/4 = 3 pools. A size
    // of 0 is skipped to avoid dividing by zero.
    if (limits.pool_size && *limits.pool_size > 0)
        largest = std::max(largest, (n + *limits.pool_size - 1) / *limits.pool_size);
    return largest;
}

}  // namespace cytomarin
