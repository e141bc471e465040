#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/panel/pool_assignment.h"
#include "engine/thermo/thermodynamic_alignment.h"

namespace cytomarin {

// A pair of a panel as a pool reads it: where its amplicon lies on the reference (0-based,
// `end` one past its last base) and its two oligos as ordered, tails on.
struct PoolPair {
    std::string chrom;
    std::size_t start = 0;
    std::size_t end = 0;
    std::string forward;
    std::string reverse;
};

// What keeps two pairs out of one pool: amplicons nearer each other than `min_distance`
// bases on one reference sequence, or a dimer that a polymerase extends (one oligo's 3' end
// paired) more stable than `max_dimer_dg` (kcal/mol, under `dimer`'s conditions).
struct PoolRules {
    std::size_t min_distance = 100;
    double max_dimer_dg = -7;
    StructureConditions dimer;
};

// The most stable 3'-end dimer between an oligo of one pair and an oligo of another:
// which oligo of each (0 forward, 1 reverse), and whose 3' end pairs.
struct PoolInteraction {
    std::size_t first_pair = 0;
    int first_oligo = 0;  // its 3' end pairs
    std::size_t second_pair = 0;
    int second_oligo = 0;
    double dg = 0;
};

// How far judging a panel has come: two pairs compared so far, of all there are. Called on
// the thread that judges the panel.
using PoolProgress = std::function<void(std::size_t compared, std::size_t total)>;

// The conflicts of a panel's pairs, the dimers judged on `jobs` threads; and for pairs
// that may share a pool, what their interactions may come to, for the pool report.
class PanelConflicts {
  public:
    PanelConflicts(const std::vector<PoolPair>& pairs, const PoolRules& rules, std::size_t jobs,
                   const PoolProgress& progress = {});

    const PoolConflicts& conflicts() const { return conflicts_; }
    std::size_t dimer_evaluations() const { return evaluations_; }

    // The `count` most stable interactions between pairs of a pool, one per two pairs (the
    // most stable of their dimers), the most stable first and among equals in the order
    // of `members`.
    std::vector<PoolInteraction> most_stable_within(const std::vector<std::size_t>& members,
                                                    std::size_t count) const;

  private:
    // Of two pairs a < b, in the upper triangle of the panel's table.
    std::size_t index(std::size_t a, std::size_t b) const;

    std::vector<PoolPair> pairs_;
    PoolRules rules_;
    PoolConflicts conflicts_;
    // Of two pairs without a conflict: a ΔG none of their dimers goes below (infinity when
    // no two of their oligos pair), by (a, b) with a < b.
    std::vector<double> least_dg_;
    std::size_t evaluations_ = 0;
};

// The oligo of a pair: 0 its forward one, 1 its reverse one.
const std::string& pool_oligo(const PoolPair& pair, int oligo);

}  // namespace cytomarin
