/*
 * Finds the lowest and highest nearest-neighbour Tm over every concrete sequence a degenerate
 * oligo stands for. Up to kEnumeratedForms forms, each one is computed. Beyond that, ExtremeSearch
 * groups forms by their G+C count and by whether they are self-complementary, the two things the
 * reaction's terms depend on beyond length. Within one class, Tm = 1/(a/b + offset) with a and b
 * sums over stacks, so the extreme ratio is found by Dinkelbach's method. Each of its steps is a
 * dynamic programme that pairs positions from both ends inward.
 */
#include "engine/thermo/degenerate_tm.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/action_error.h"
#include "engine/thermo/base_codes.h"
#include "engine/thermo/nearest_neighbor_parameters.h"
#include "engine/thermo/nearest_neighbor_terms.h"

namespace cytomarin {
namespace {

std::vector<unsigned> base_masks(std::string_view oligo) {
    // A stack needs two bases; each code must also be known, or base_mask stops the action.
    if (oligo.size() < 2) throw ActionError("a duplex needs at least 2 bases");
    std::vector<unsigned> masks;
    masks.reserve(oligo.size());
    for (const char code : oligo)
        masks.push_back(base_mask(code));
    return masks;
}

bool has(unsigned mask, int base) {
    // Tests bit base of the mask, in nn::Base order.
    return (mask >> base) & 1u;
}

int gc_of(int base) {
    return base == nn::kC || base == nn::kG;
}

// The ratio a/b of a class of forms, a = −(ΔS + entropy terms), b = −1000·ΔH, both
// positive, so that Tm = 1 / (a/b + offset) in kelvin.
struct Path {
    double value = 0;  // a − λ·b
    double a = 0;
    double b = 0;
    // False until some form reaches this state; offer takes the first path it is given.
    bool reached = false;
};

enum class Sense { Most, Least };

class ExtremeSearch {
  public:
    // terms_ is filled in the order class_terms reads it: palindrome flag first, then G+C count
    // from 0 to n.
    ExtremeSearch(std::vector<unsigned> masks, const NearestNeighborConditions& conditions)
        : masks_(std::move(masks)), gc_span_(masks_.size() + 1) {
        // The reaction's terms of each class, taken once for every step of the search.
        for (int pal = 0; pal < 2; ++pal)
            for (std::size_t gc = 0; gc < gc_span_; ++gc)
                terms_.push_back(nn::tm_terms(masks_.size(), gc, pal == 1, conditions));
    }

    TmRange range() {
        TmRange range{std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity()};
        // λ = 0 gives each reachable class a complete form, whose a/b seeds ratio; a class left
        // unreached has no form.
        reached_ = solve(0, Sense::Most);
        for (int pal = 0; pal < 2; ++pal) {
            for (std::size_t gc = 0; gc < gc_span_; ++gc) {
                if (!reached_[at(0, 0, pal, gc)].reached) continue;
                const double offset = class_terms(pal, gc).inverse_offset;
                // The largest ratio is the lowest Tm.
                const double most = ratio(pal, gc, Sense::Most);
                const double least = ratio(pal, gc, Sense::Least);
                // Each class gives one low and one high Tm; the range keeps the extremes over all
                // classes.
                range.low = std::min(range.low, 1.0 / (most + offset) - nn::kZeroCelsius);
                range.high = std::max(range.high, 1.0 / (least + offset) - nn::kZeroCelsius);
            }
        }
        return range;
    }

  private:
    using Table = std::vector<Path>;  // by (left, right, palindrome, gc)

    std::size_t at(int left, int right, int pal, std::size_t gc) const {
        // Row-major over left 0–3, right 0–3, palindrome 0–1 and G+C count 0–n.
        return ((static_cast<std::size_t>(left) * 4 + right) * 2 + pal) * gc_span_ + gc;
    }

    const nn::TmTerms& class_terms(int pal, std::size_t gc) const {
        return terms_[static_cast<std::size_t>(pal) * gc_span_ + gc];
    }

    // Keeps in `best` the path `from` extended by `added`, when it is better for a − λ·b.
    static void offer(Path& best, const Path& from, nn::Increment added, double lambda,
                      Sense sense) {
        // Stack entropies and enthalpies are negative, so a and b grow; enthalpy in kcal is scaled
        // by 1000 to match entropy in cal.
        const double a = from.a - added.entropy;
        const double b = from.b - 1000 * added.enthalpy;
        const double value = a - lambda * b;
        const bool better = sense == Sense::Most ? value > best.value : value < best.value;
        // On a tie, the path already held is kept.
        if (!best.reached || better) best = {value, a, b, true};
    }

    // Calls visit(left, right, pal, gc, path) for every path the table reached.
    template <typename Visit>
    void each_reached(const Table& table, Visit visit) const {
        for (int l = 0; l < 4; ++l)
            for (int r = 0; r < 4; ++r)
                for (int pal = 0; pal < 2; ++pal)
                    for (std::size_t gc = 0; gc < gc_span_; ++gc) {
                        const Path& path = table[at(l, r, pal, gc)];
                        if (path.reached) visit(l, r, pal, gc, path);
                    }
    }

    // The best a − λ·b of every class of complete forms.
    Table solve(double lambda, Sense sense) const {
        const std::size_t n = masks_.size();
        const Path start{0, 0, 0, true};
        Table table(4 * 4 * 2 * gc_span_);
        for (int l = 0; l < 4; ++l) {
            for (int r = 0; r < 4; ++r) {
                // A state holds the bases at the two positions being joined, first 0 and n−1, and
                // stays self-complementary only while each right base pairs with its left mirror.
                if (!has(masks_[0], l) || !has(masks_[n - 1], r)) continue;
                offer(table[at(l, r, r == nn::complement(l), gc_of(l) + gc_of(r))], start,
                      nn::terminal(l) + nn::terminal(r), lambda, sense);
            }
        }
        std::size_t i = 0, j = n - 1;
        // Inward, a pair of positions at a time, while two positions lie between.
        for (; j - i > 2; ++i, --j) {
            Table next(table.size());
            each_reached(table, [&](int l, int r, int pal, std::size_t gc, const Path& path) {
                for (int nl = 0; nl < 4; ++nl) {
                    if (!has(masks_[i + 1], nl)) continue;
                    for (int nr = 0; nr < 4; ++nr) {
                        if (!has(masks_[j - 1], nr)) continue;
                        const int npal = pal && nr == nn::complement(nl);
                        // kStacks[l][nl] is the left stack, kStacks[nr][r] the one read 5'→3' into
                        // the right end; the palindrome flag survives only while nr pairs with nl.
                        offer(next[at(nl, nr, npal, gc + gc_of(nl) + gc_of(nr))], path,
                              nn::kStacks[l][nl] + nn::kStacks[nr][r], lambda, sense);
                    }
                }
            });
            table = std::move(next);
        }
        // Joined in the middle: directly, or over one base (never self-complementary).
        Table done(table.size());
        each_reached(table, [&](int l, int r, int pal, std::size_t gc, const Path& path) {
            if (j - i == 1) {
                // Left and right collapse into index (0, 0), leaving only the class.
                offer(done[at(0, 0, pal, gc)], path, nn::kStacks[l][r], lambda, sense);
                return;
            }
            for (int m = 0; m < 4; ++m) {
                if (!has(masks_[i + 1], m)) continue;
                // A lone middle base cannot pair with its mirror, so the class is non-palindromic.
                offer(done[at(0, 0, 0, gc + gc_of(m))], path, nn::kStacks[l][m] + nn::kStacks[m][r],
                      lambda, sense);
            }
        });
        // The terms of each class's reaction.
        for (int pal = 0; pal < 2; ++pal)
            for (std::size_t gc = 0; gc < gc_span_; ++gc) {
                Path& path = done[at(0, 0, pal, gc)];
                if (!path.reached) continue;
                // Class terms are constant within a class, so they are added once here rather than
                // per stack.
                path.a -= class_terms(pal, gc).entropy;
                path.value = path.a - lambda * path.b;
            }
        return done;
    }

    // Dinkelbach: λ ← a/b of the form that is best for a − λ·b, until no form beats λ.
    double ratio(int pal, std::size_t gc, Sense sense) const {
        const Path& first = reached_[at(0, 0, pal, gc)];
        // Each step takes the form that is best for a − λ·b and moves λ to its ratio, stopping
        // when that no longer improves λ or after 200 steps.
        double lambda = first.a / first.b;
        for (int step = 0; step < 200; ++step) {
            const Path best = solve(lambda, sense)[at(0, 0, pal, gc)];
            const double next = best.a / best.b;
            const bool better = sense == Sense::Most ? next > lambda : next < lambda;
            if (!better) break;
            lambda = next;
        }
        return lambda;
    }

    std::vector<unsigned> masks_;
    std::size_t gc_span_;
    std::vector<nn::TmTerms> terms_;  // by (palindrome, gc)
    Table reached_;
};

std::string form_at(const std::vector<unsigned>& masks, std::size_t index) {
    static constexpr char kBases[] = "ACGT";
    std::string form(masks.size(), 'A');
    // Decodes the index in mixed radix with the last position varying fastest: for "AR", index 0
    // gives "AA" and index 1 gives "AG".
    for (std::size_t i = masks.size(); i-- > 0;) {
        std::array<int, 4> bases{};
        int count = 0;
        for (int base = 0; base < 4; ++base)
            if (has(masks[i], base)) bases[count++] = base;
        form[i] = kBases[bases[index % count]];
        index /= count;
    }
    return form;
}

}  // namespace

std::size_t form_count(std::string_view oligo) {
    std::size_t count = 1;
    for (const char code : oligo) {
        const auto choices = static_cast<std::size_t>(__builtin_popcount(base_mask(code)));
        // Saturates at the largest size_t instead of overflowing, which sends such oligos to the
        // search; "NNN" counts 64.
        if (count > std::numeric_limits<std::size_t>::max() / choices)
            return std::numeric_limits<std::size_t>::max();
        count *= choices;
    }
    return count;
}

std::vector<std::string> every_form(std::string_view oligo) {
    // No length check is made here, unlike base_masks, but every code must still be known.
    std::vector<unsigned> masks;
    for (const char code : oligo)
        masks.push_back(base_mask(code));
    std::vector<std::string> forms;
    const std::size_t count = form_count(oligo);
    for (std::size_t index = 0; index < count; ++index)
        forms.push_back(form_at(masks, index));
    return forms;
}

TmRange extreme_tms(std::string_view oligo, const NearestNeighborConditions& conditions) {
    return ExtremeSearch(base_masks(oligo), conditions).range();
}

TmRange nearest_neighbor_tm_range(std::string_view oligo,
                                  const NearestNeighborConditions& conditions) {
    const std::vector<unsigned> masks = base_masks(oligo);
    const std::size_t forms = form_count(oligo);
    // Few enough forms are each computed; more go to the class search.
    if (forms > kEnumeratedForms) return extreme_tms(oligo, conditions);
    TmRange range{std::numeric_limits<double>::infinity(),
                  -std::numeric_limits<double>::infinity()};
    for (std::size_t index = 0; index < forms; ++index) {
        const double tm = nearest_neighbor_tm(form_at(masks, index), conditions);
        range.low = std::min(range.low, tm);
        range.high = std::max(range.high, tm);
    }
    return range;
}

}  // namespace cytomarin
