#include "engine/thermo/structure_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/thermo/alignment_parameters.h"

namespace cytomarin {
namespace {

using nn::free_energy;
using nn::Increment;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kMaxLoop = nn::kMaxLoop;

// A missing neighbour as a mask: its one "base" is nn::kNone.
constexpr unsigned kNoBase = 1u << nn::kNone;

// Calls f with each base of a mask.
template <class F>
void each_base(unsigned mask, F&& f) {
    for (; mask != 0; mask &= mask - 1)
        f(__builtin_ctz(mask));
}

// The bases that pair with some base of a mask: A and T, C and G swapped.
unsigned complement_mask(unsigned mask) {
    return ((mask & 1u) << 3) | ((mask & 2u) << 1) | ((mask & 4u) >> 1) | ((mask & 8u) >> 3);
}

bool pairs(int a, int b) {
    return b == nn::complement(a);
}

Increment at_penalty(int base) {
    return base == nn::kA || base == nn::kT ? nn::kTerminalATPenalty : Increment{0, 0};
}

// Each internal loop's and bulge's own cost by the bases on its two sides.
using LoopTable = std::array<std::array<Increment, kMaxLoop + 1>, kMaxLoop + 1>;
const LoopTable& loop_table() {
    static const LoopTable table = [] {
        LoopTable t{};
        for (std::size_t top = 0; top <= kMaxLoop; ++top) {
            for (std::size_t bottom = 0; top + bottom <= kMaxLoop; ++bottom) {
                const std::size_t size = top + bottom;
                if (top == 0 || bottom == 0) {
                    t[top][bottom] = nn::loop_increment(nn::LoopKind::Bulge, size);
                } else {
                    const std::size_t asymmetry = top > bottom ? top - bottom : bottom - top;
                    t[top][bottom] = nn::loop_increment(nn::LoopKind::Internal, size) +
                                     nn::loop_asymmetry(asymmetry);
                }
            }
        }
        return t;
    }();
    return table;
}

// The terms of a structure, each over single bases: a pair is a top base `a` over its
// complement; x and y are the unpaired neighbours on the top and bottom strand (nn::kNone
// where a strand has ended).

// The open end of a helix beside the pair a: its unpaired neighbours may dangle, alone or
// together, or stand as a terminal mismatch, or the end may fray (nothing counted); the most
// stable at the temperature counts, with the terminal A·T penalty of the pair. None where
// the two neighbours would pair: the helix goes on there.
std::optional<Increment> helix_end(int a, int x, int y, bool left, double kelvin) {
    if (x != nn::kNone && y != nn::kNone && pairs(x, y)) return std::nullopt;
    const int b = nn::complement(a);
    Increment best{0, 0};
    const auto keep = [&](const Increment& other) {
        if (free_energy(other, kelvin) < free_energy(best, kelvin)) best = other;
    };
    Increment x_dangle{0, 0};
    Increment y_dangle{0, 0};
    if (x != nn::kNone) {
        x_dangle =
            left ? nn::dangling_end(x, a, nn::kNone, b) : nn::dangling_end(a, x, b, nn::kNone);
        keep(x_dangle);
    }
    if (y != nn::kNone) {
        y_dangle =
            left ? nn::dangling_end(nn::kNone, a, y, b) : nn::dangling_end(a, nn::kNone, b, y);
        keep(y_dangle);
    }
    if (x != nn::kNone && y != nn::kNone) {
        keep(x_dangle + y_dangle);
        keep(left ? nn::terminal_mismatch(b, y, a, x) : nn::terminal_mismatch(a, x, b, y));
    }
    return at_penalty(a) + best;
}

// A hairpin's loop of `bases` closed by the pair a, with x the loop's first base and z its
// last: a loop of three has no room for a mismatch to stack on its closing pair.
Increment hairpin_close(std::size_t bases, int a, int x, int z) {
    const Increment closing = nn::loop_increment(nn::LoopKind::Hairpin, bases);
    if (bases == 3) return closing + at_penalty(a);
    return closing + nn::terminal_mismatch(a, x, nn::complement(a), z);
}

// One unpaired base on each side between the pairs a and c.
std::optional<Increment> single_mismatch(int a, int x, int y, int c) {
    if (pairs(x, y)) return std::nullopt;
    return nn::stack_with_mismatch(a, x, nn::complement(a), y) +
           nn::stack_with_mismatch(x, c, y, nn::complement(c));
}

// Unpaired bases on one side only between the pairs a and c: a single bulged base leaves
// its neighbours stacked.
Increment bulge(std::size_t bases, int a, int c) {
    const Increment& loop = loop_table()[bases][0];
    if (bases == 1) return loop + nn::kStacks[a][c];
    return loop + at_penalty(a) + at_penalty(c);
}

// The terminal mismatch inside a loop after the pair a (x, y the loop's first bases) and
// before the pair c (x, y the loop's last bases).
Increment mismatch_after(int a, int x, int y) {
    return nn::terminal_mismatch(a, x, nn::complement(a), y);
}
Increment mismatch_before(int c, int x, int y) {
    return nn::terminal_mismatch(nn::complement(c), y, c, x);
}

// The least free energy of a term over the bases of its positions' masks, or infinity when
// no choice gives the term.
template <class Term>
double least(double kelvin, Term&& term, unsigned m0, unsigned m1, unsigned m2, unsigned m3) {
    double best = kInfinity;
    each_base(m0, [&](int b0) {
        each_base(m1, [&](int b1) {
            each_base(m2, [&](int b2) {
                each_base(m3, [&](int b3) {
                    const std::optional<Increment> found = term(b0, b1, b2, b3);
                    if (found) best = std::min(best, free_energy(*found, kelvin));
                });
            });
        });
    });
    return best;
}

// A layout's positions as masks, with kNoBase beyond either end of a strand.
struct Strands {
    const StrandLayout& layout;
    std::size_t n;
    std::size_t m;

    unsigned top(long i) const {
        return i >= 0 && i < static_cast<long>(n) ? layout.top[i] : kNoBase;
    }
    unsigned bottom(long j) const {
        return j >= 0 && j < static_cast<long>(m) ? layout.bottom[j] : kNoBase;
    }
    // The top bases that may pair at (i, j).
    unsigned pair_set(std::size_t i, std::size_t j) const {
        return layout.top[i] & complement_mask(layout.bottom[j]);
    }
    // The unpaired bases between a hairpin's pair (i, j) and its loop side; no limit for a
    // duplex of two strands.
    long inside(std::size_t i, std::size_t j) const {
        if (!layout.hairpin) return std::numeric_limits<long>::max();
        return static_cast<long>(n) - 1 - static_cast<long>(j) - static_cast<long>(i) - 1;
    }
};

// What closes a helix at its last pair (i, j): the open end of a duplex, or a hairpin's
// loop; infinity where neither can.
double close_dg(const Strands& s, std::size_t i, std::size_t j, double kelvin) {
    const long li = static_cast<long>(i);
    if (!s.layout.hairpin) {
        return least(
            kelvin, [&](int a, int x, int y, int) { return helix_end(a, x, y, false, kelvin); },
            s.pair_set(i, j), s.top(li + 1), s.bottom(static_cast<long>(j) + 1), 1u);
    }
    const long loop = s.inside(i, j);
    if (loop < 3) return kInfinity;
    const auto bases = static_cast<std::size_t>(loop);
    return least(
        kelvin,
        [&](int a, int x, int z, int) -> std::optional<Increment> {
            return hairpin_close(bases, a, x, z);
        },
        s.pair_set(i, j), s.top(li + 1), s.top(li + loop), 1u);
}

using Cell = std::int32_t;

}  // namespace

std::optional<Fold> most_stable_fold(const StrandLayout& layout, const FoldSearch& search) {
    const Strands s{layout, layout.top.size(), layout.bottom.size()};
    const std::size_t n = s.n;
    const std::size_t m = s.m;
    const double kelvin = search.kelvin;
    const double salt = free_energy(Increment{0, search.salt_per_pair}, kelvin);
    const double initiation = s.layout.hairpin ? 0.0 : free_energy(nn::kInitiation, kelvin);
    std::array<std::array<double, kMaxLoop + 1>, kMaxLoop + 1> loop_dg{};
    for (std::size_t g1 = 0; g1 <= kMaxLoop; ++g1) {
        for (std::size_t g2 = 0; g1 + g2 <= kMaxLoop; ++g2)
            loop_dg[g1][g2] = free_energy(loop_table()[g1][g2], kelvin);
    }

    // Per cell: the most stable structure whose last pair it is (v), and the same with what a
    // loop after it adds (v + the A·T penalty for a bulge, v + the mismatch for an internal
    // loop), so that the inner loops only add and compare.
    std::vector<double> v(n * m, kInfinity);
    std::vector<double> before_bulge(n * m, kInfinity);
    std::vector<double> before_loop(n * m, kInfinity);
    std::vector<Cell> from(n * m, -1);
    const auto at = [m](std::size_t i, std::size_t j) { return i * m + j; };

    for (std::size_t i = 0; i < n; ++i) {
        const long li = static_cast<long>(i);
        for (std::size_t j = 0; j < m; ++j) {
            const long lj = static_cast<long>(j);
            const unsigned here = s.pair_set(i, j);
            if (here == 0 || s.inside(i, j) < 3) continue;
            double best =
                initiation + salt +
                least(
                    kelvin,
                    [&](int a, int x, int y, int) { return helix_end(a, x, y, true, kelvin); },
                    here, s.top(li - 1), s.bottom(lj - 1), 1u);
            Cell best_from = -1;
            const auto consider = [&](double dg, std::size_t i0, std::size_t j0) {
                if (dg < best) {
                    best = dg;
                    best_from = static_cast<Cell>(at(i0, j0));
                }
            };
            const auto stacked = [&](std::size_t i0, std::size_t j0) {
                return least(
                    kelvin,
                    [](int a, int c, int, int) -> std::optional<Increment> {
                        return nn::kStacks[a][c];
                    },
                    s.pair_set(i0, j0), here, 1u, 1u);
            };
            if (i >= 1 && j >= 1 && v[at(i - 1, j - 1)] < kInfinity)
                consider(v[at(i - 1, j - 1)] + stacked(i - 1, j - 1) + salt, i - 1, j - 1);
            if (i >= 2 && j >= 2 && v[at(i - 2, j - 2)] < kInfinity) {
                const double mismatch = least(
                    kelvin, [](int a, int x, int y, int c) { return single_mismatch(a, x, y, c); },
                    s.pair_set(i - 2, j - 2), layout.top[i - 1], layout.bottom[j - 1], here);
                consider(v[at(i - 2, j - 2)] + mismatch + salt, i - 2, j - 2);
            }
            if (i >= 2 && j >= 1 && v[at(i - 2, j - 1)] < kInfinity)
                consider(v[at(i - 2, j - 1)] + loop_dg[1][0] + stacked(i - 2, j - 1) + salt, i - 2,
                         j - 1);
            if (i >= 1 && j >= 2 && v[at(i - 1, j - 2)] < kInfinity)
                consider(v[at(i - 1, j - 2)] + loop_dg[0][1] + stacked(i - 1, j - 2) + salt, i - 1,
                         j - 2);

            const double here_penalty = least(
                kelvin,
                [](int a, int, int, int) -> std::optional<Increment> { return at_penalty(a); },
                here, 1u, 1u, 1u);
            // Bulges of two or more bases, on the top strand and on the bottom strand.
            if (j >= 1) {
                for (std::size_t g = 2; g <= kMaxLoop && g + 1 <= i; ++g) {
                    const std::size_t i0 = i - 1 - g;
                    consider(before_bulge[at(i0, j - 1)] + loop_dg[g][0] + here_penalty + salt, i0,
                             j - 1);
                }
            }
            if (i >= 1) {
                for (std::size_t g = 2; g <= kMaxLoop && g + 1 <= j; ++g) {
                    const std::size_t j0 = j - 1 - g;
                    consider(before_bulge[at(i - 1, j0)] + loop_dg[0][g] + here_penalty + salt,
                             i - 1, j0);
                }
            }

            // Internal loops of g1 bases on top and g2 below, one row of predecessors at a
            // time; only the best row is searched again for its column.
            if (i >= 2 && j >= 2) {
                double loop_best = kInfinity;
                std::size_t loop_g1 = 0;
                for (std::size_t g1 = 1; g1 < kMaxLoop && g1 + 1 <= i; ++g1) {
                    const double* row = &before_loop[at(i - 1 - g1, 0)];
                    const std::size_t g2_first = g1 == 1 ? 2 : 1;
                    const std::size_t g2_last = std::min(kMaxLoop - g1, j - 1);
                    double row_best = kInfinity;
                    for (std::size_t g2 = g2_first; g2 <= g2_last; ++g2)
                        row_best = std::min(row_best, row[j - 1 - g2] + loop_dg[g1][g2]);
                    if (row_best < loop_best) {
                        loop_best = row_best;
                        loop_g1 = g1;
                    }
                }
                if (loop_best < kInfinity) {
                    const double mismatch = least(
                        kelvin,
                        [](int c, int x, int y, int) -> std::optional<Increment> {
                            return mismatch_before(c, x, y);
                        },
                        here, layout.top[i - 1], layout.bottom[j - 1], 1u);
                    const double dg = loop_best + mismatch + salt;
                    if (dg < best) {
                        const std::size_t i0 = i - 1 - loop_g1;
                        const double* row = &before_loop[at(i0, 0)];
                        std::size_t g2 = loop_g1 == 1 ? 2 : 1;
                        while (row[j - 1 - g2] + loop_dg[loop_g1][g2] != loop_best)
                            ++g2;
                        consider(dg, i0, j - 1 - g2);
                    }
                }
            }

            if (best == kInfinity) continue;
            v[at(i, j)] = best;
            from[at(i, j)] = best_from;
            before_bulge[at(i, j)] = best + here_penalty;
            if (i + 1 < n && j + 1 < m) {
                before_loop[at(i, j)] =
                    best + least(
                               kelvin,
                               [](int a, int x, int y, int) -> std::optional<Increment> {
                                   return mismatch_after(a, x, y);
                               },
                               here, layout.top[i + 1], layout.bottom[j + 1], 1u);
            }
        }
    }

    std::optional<Fold> found;
    std::size_t last = 0;
    for (std::size_t i = search.ends_at_top_three_prime ? n - 1 : 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            if (v[at(i, j)] == kInfinity) continue;
            const double dg = v[at(i, j)] + close_dg(s, i, j, kelvin) - salt;
            if (dg < kInfinity && (!found || dg < found->dg)) {
                found = Fold{dg, {}};
                last = at(i, j);
            }
        }
    }
    if (!found) return std::nullopt;
    for (Cell cell = static_cast<Cell>(last); cell >= 0; cell = from[cell])
        found->pairs.emplace_back(cell / m, cell % m);
    std::reverse(found->pairs.begin(), found->pairs.end());
    return found;
}

nn::Increment fold_sums(const StrandLayout& layout, const BasePairs& pairs,
                        const FoldSearch& search) {
    const Strands s{layout, layout.top.size(), layout.bottom.size()};
    const double kelvin = search.kelvin;
    // Every mask holds one base here, so each term's most stable reading is its only one.
    const auto base = [](unsigned mask) { return __builtin_ctz(mask); };
    const auto top = [&](long i) { return base(s.top(i)); };
    const auto bottom = [&](long j) { return base(s.bottom(j)); };
    const Increment salt{0, search.salt_per_pair};

    const auto [i_first, j_first] = pairs.front();
    Increment sum = (layout.hairpin ? Increment{0, 0} : nn::kInitiation) +
                    *helix_end(top(i_first), top(static_cast<long>(i_first) - 1),
                               bottom(static_cast<long>(j_first) - 1), true, kelvin);
    for (std::size_t k = 1; k < pairs.size(); ++k) {
        const auto [i0, j0] = pairs[k - 1];
        const auto [i, j] = pairs[k];
        const int a = top(i0);
        const int c = top(i);
        const std::size_t g1 = i - i0 - 1;
        const std::size_t g2 = j - j0 - 1;
        sum = sum + salt;
        if (g1 == 0 && g2 == 0) {
            sum = sum + nn::kStacks[a][c];
        } else if (g1 == 1 && g2 == 1) {
            sum = sum + *single_mismatch(a, top(i0 + 1), bottom(j0 + 1), c);
        } else if (g1 == 0 || g2 == 0) {
            sum = sum + bulge(g1 + g2, a, c);
        } else {
            sum = sum + loop_table()[g1][g2] + mismatch_after(a, top(i0 + 1), bottom(j0 + 1)) +
                  mismatch_before(c, top(i - 1), bottom(j - 1));
        }
    }
    const auto [i_last, j_last] = pairs.back();
    const long li = static_cast<long>(i_last);
    if (layout.hairpin) {
        const auto loop = static_cast<std::size_t>(s.inside(i_last, j_last));
        sum = sum + hairpin_close(loop, top(li), top(li + 1), top(li + static_cast<long>(loop)));
    } else {
        sum = sum + *helix_end(top(li), top(li + 1), bottom(static_cast<long>(j_last) + 1), false,
                               kelvin);
    }
    return sum;
}

}  // namespace cytomarin
