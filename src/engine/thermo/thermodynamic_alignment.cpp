#include "engine/thermo/thermodynamic_alignment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/action_error.h"
#include "engine/thermo/alignment_parameters.h"
#include "engine/thermo/base_codes.h"
#include "engine/thermo/degenerate_tm.h"
#include "engine/thermo/nearest_neighbor_parameters.h"
#include "engine/thermo/nearest_neighbor_terms.h"

namespace cytomarin {
namespace {

using nn::Increment;

Increment at_penalty(int base) {
    return base == nn::kA || base == nn::kT ? nn::kTerminalATPenalty : Increment{0, 0};
}

bool pairs(int a, int b) {
    return b == nn::complement(a);
}

// Two strands laid out antiparallel: `top` read 5' to 3' left to right, `bottom` read 3' to
// 5' left to right, so that top[i] may pair with bottom[j] and a helix runs to larger i and
// j. A hairpin is one oligo laid against itself: bottom[k] is the oligo's base n-1-k.
struct Layout {
    std::vector<int> top;
    std::vector<int> bottom;
    bool hairpin = false;

    // The bases between a hairpin's pair (i, k) and the loop side, or a large number for a
    // duplex of two strands.
    long inside(std::size_t i, std::size_t k) const {
        if (!hairpin) return std::numeric_limits<long>::max();
        return static_cast<long>(top.size()) - 1 - static_cast<long>(k) - static_cast<long>(i) - 1;
    }
};

// ΔG (kcal/mol) of sums at a temperature (K).
double free_energy(const Increment& x, double kelvin) {
    return x.enthalpy - kelvin * x.entropy / 1000.0;
}

// A search at one temperature: what makes one increment more stable than another.
struct Search {
    const Layout& layout;
    double kelvin;
    double salt_per_pair;  // the salt's entropy term for each pair beyond the first

    double dg(const Increment& x) const { return free_energy(x, kelvin); }

    Increment most_stable(const Increment& a, const Increment& b) const {
        return dg(b) < dg(a) ? b : a;
    }

    // An open end of a helix beside the pair (top[i], bottom[j]): its unpaired neighbours
    // may dangle, alone or together, or stand as a terminal mismatch, or the end may fray
    // (nothing counted); the most stable at the temperature counts. No end where the two
    // neighbours would pair: the helix goes on there.
    std::optional<Increment> open_end(std::size_t i, std::size_t j, bool left) const {
        const auto& t = layout.top;
        const auto& b = layout.bottom;
        int x = nn::kNone;
        int y = nn::kNone;
        if (left) {
            if (i > 0) x = t[i - 1];
            if (j > 0) y = b[j - 1];
        } else {
            if (i + 1 < t.size()) x = t[i + 1];
            if (j + 1 < b.size()) y = b[j + 1];
        }
        if (x != nn::kNone && y != nn::kNone && pairs(x, y)) return std::nullopt;
        Increment best{0, 0};
        Increment x_dangle{0, 0};
        Increment y_dangle{0, 0};
        if (x != nn::kNone) {
            x_dangle = left ? nn::dangling_end(x, t[i], nn::kNone, b[j])
                            : nn::dangling_end(t[i], x, b[j], nn::kNone);
            best = most_stable(best, x_dangle);
        }
        if (y != nn::kNone) {
            y_dangle = left ? nn::dangling_end(nn::kNone, t[i], y, b[j])
                            : nn::dangling_end(t[i], nn::kNone, b[j], y);
            best = most_stable(best, y_dangle);
        }
        if (x != nn::kNone && y != nn::kNone) {
            best = most_stable(best, x_dangle + y_dangle);
            best = most_stable(best, left ? nn::terminal_mismatch(b[j], y, t[i], x)
                                          : nn::terminal_mismatch(t[i], x, b[j], y));
        }
        return best;
    }

    // What closes a helix at its last pair: the open end of a duplex, or a hairpin's loop.
    std::optional<Increment> close(std::size_t i, std::size_t j) const {
        const auto& t = layout.top;
        if (!layout.hairpin) {
            const auto end = open_end(i, j, false);
            if (!end) return std::nullopt;
            return at_penalty(t[i]) + *end;
        }
        const long loop = layout.inside(i, j);
        if (loop < 3) return std::nullopt;
        const auto bases = static_cast<std::size_t>(loop);
        const Increment closing = nn::loop_increment(nn::LoopKind::Hairpin, bases);
        // A loop of three has no room for a mismatch to stack on its closing pair.
        if (bases == 3) return closing + at_penalty(t[i]);
        const std::size_t across = t.size() - 1 - j;
        return closing + nn::terminal_mismatch(t[i], t[i + 1], t[across], t[across - 1]);
    }
};

struct Cell {
    Increment sum{0, 0};
    double dg = std::numeric_limits<double>::infinity();
    long from_i = -1;
    long from_j = -1;
};

struct Found {
    Increment sum{0, 0};
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
};

// Each internal loop's and bulge's own cost by the bases on its two sides, computed once.
using LoopTable = std::array<std::array<Increment, nn::kMaxLoop + 1>, nn::kMaxLoop + 1>;
const LoopTable& loop_table() {
    static const LoopTable table = [] {
        LoopTable t{};
        for (std::size_t top = 0; top <= nn::kMaxLoop; ++top) {
            for (std::size_t bottom = 0; top + bottom <= nn::kMaxLoop; ++bottom) {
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

// What a layout's internal loops add beyond their own cost, looked up rather than computed
// in the search's inner loop: the terminal mismatch inside each closing pair.
struct LoopCosts {
    std::size_t columns;
    std::vector<Increment> after;   // pair (i, j), the mismatch (i+1, j+1) stacked on it
    std::vector<Increment> before;  // pair (i, j), the mismatch (i-1, j-1) stacked on it
    const LoopTable& loop = loop_table();

    explicit LoopCosts(const Layout& layout) : columns(layout.bottom.size()) {
        const auto& t = layout.top;
        const auto& b = layout.bottom;
        after.assign(t.size() * columns, Increment{0, 0});
        before.assign(t.size() * columns, Increment{0, 0});
        for (std::size_t i = 0; i < t.size(); ++i) {
            for (std::size_t j = 0; j < columns; ++j) {
                if (i + 1 < t.size() && j + 1 < columns)
                    after[i * columns + j] = nn::terminal_mismatch(t[i], t[i + 1], b[j], b[j + 1]);
                if (i > 0 && j > 0)
                    before[i * columns + j] = nn::terminal_mismatch(b[j], b[j - 1], t[i], t[i - 1]);
            }
        }
    }
};

// From the pair (i0, j0) to the next pair (i, j) of the same helix: a stack, a single
// mismatch, a bulge or an internal loop.
std::optional<Increment> step(const Layout& layout, const LoopCosts& costs, std::size_t i0,
                              std::size_t j0, std::size_t i, std::size_t j) {
    const auto& t = layout.top;
    const auto& b = layout.bottom;
    const std::size_t top_gap = i - i0 - 1;
    const std::size_t bottom_gap = j - j0 - 1;
    if (top_gap == 0 && bottom_gap == 0) return nn::kStacks[t[i0]][t[i]];
    const Increment& loop = costs.loop[top_gap][bottom_gap];
    if (top_gap == 1 && bottom_gap == 1) {
        if (pairs(t[i0 + 1], b[j0 + 1])) return std::nullopt;
        return nn::stack_with_mismatch(t[i0], t[i0 + 1], b[j0], b[j0 + 1]) +
               nn::stack_with_mismatch(t[i0 + 1], t[i], b[j0 + 1], b[j]);
    }
    if (top_gap == 0 || bottom_gap == 0) {
        // A single bulged base leaves its neighbours stacked.
        if (top_gap + bottom_gap == 1) return loop + nn::kStacks[t[i0]][t[i]];
        return loop + at_penalty(t[i0]) + at_penalty(t[i]);
    }
    return loop + costs.after[i0 * costs.columns + j0] + costs.before[i * costs.columns + j];
}

// The most stable structure of a layout at one temperature: every helix with its loops,
// by dynamic programming over its last pair.
std::optional<Found> search(const Layout& layout, double kelvin, double salt_per_pair,
                            DimerReach reach) {
    const Search s{layout, kelvin, salt_per_pair};
    const LoopCosts costs(layout);
    const std::size_t n = layout.top.size();
    const std::size_t m = layout.bottom.size();
    std::vector<Cell> cells(n * m);
    const auto at = [&](std::size_t i, std::size_t j) -> Cell& { return cells[i * m + j]; };
    const Increment salt{0, salt_per_pair};
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            if (!pairs(layout.top[i], layout.bottom[j]) || layout.inside(i, j) < 3) continue;
            Cell& cell = at(i, j);
            if (const auto end = s.open_end(i, j, true)) {
                const Increment start = (layout.hairpin ? Increment{0, 0} : nn::kInitiation) +
                                        at_penalty(layout.top[i]) + *end + salt;
                cell.sum = start;
                cell.dg = s.dg(start);
            }
            // The pair before, with at most kMaxLoop unpaired bases between the two.
            const std::size_t first_i = i > nn::kMaxLoop + 1 ? i - nn::kMaxLoop - 1 : 0;
            for (std::size_t i0 = first_i; i0 < i; ++i0) {
                const std::size_t room = nn::kMaxLoop - (i - i0 - 1);
                const std::size_t first_j = j > room + 1 ? j - room - 1 : 0;
                for (std::size_t j0 = first_j; j0 < j; ++j0) {
                    const Cell& before = at(i0, j0);
                    if (!std::isfinite(before.dg)) continue;
                    const auto increment = step(layout, costs, i0, j0, i, j);
                    if (!increment) continue;
                    const Increment sum = before.sum + *increment + salt;
                    const double dg = s.dg(sum);
                    if (dg < cell.dg) {
                        cell = {sum, dg, static_cast<long>(i0), static_cast<long>(j0)};
                    }
                }
            }
        }
    }
    std::optional<Found> best;
    double best_dg = std::numeric_limits<double>::infinity();
    std::size_t last_i = 0;
    std::size_t last_j = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (reach == DimerReach::ThreePrimeEndOfFirst && i + 1 != n) continue;
        for (std::size_t j = 0; j < m; ++j) {
            const Cell& cell = at(i, j);
            if (!std::isfinite(cell.dg)) continue;
            const auto close = s.close(i, j);
            if (!close) continue;
            const Increment sum = cell.sum + *close + Increment{0, -salt_per_pair};
            if (s.dg(sum) < best_dg) {
                best_dg = s.dg(sum);
                best = Found{sum, {}};
                last_i = i;
                last_j = j;
            }
        }
    }
    if (!best) return std::nullopt;
    long i = static_cast<long>(last_i);
    long j = static_cast<long>(last_j);
    while (i >= 0) {
        best->pairs.emplace_back(i, j);
        const Cell& cell = at(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
        i = cell.from_i;
        j = cell.from_j;
    }
    std::reverse(best->pairs.begin(), best->pairs.end());
    return best;
}

// A duplex of two strands as four lines, the first strand over the second read 3' to 5':
// unpaired bases of the first, its paired bases, the second's paired bases, its unpaired.
std::vector<std::string> draw_duplex(std::string_view top, std::string_view bottom,
                                     const std::vector<std::pair<std::size_t, std::size_t>>& p) {
    std::vector<std::string> lines(4);
    const auto put = [&](char up, char paired_up, char paired_down, char down) {
        lines[0] += up;
        lines[1] += paired_up;
        lines[2] += paired_down;
        lines[3] += down;
    };
    // Before the first pair, the strands' free ends stand right-aligned against it.
    const std::size_t lead_top = p.front().first;
    const std::size_t lead_bottom = p.front().second;
    const std::size_t lead = std::max(lead_top, lead_bottom);
    for (std::size_t k = 0; k < lead; ++k) {
        const char up = k + lead_top >= lead ? top[k + lead_top - lead] : ' ';
        const char down = k + lead_bottom >= lead ? bottom[k + lead_bottom - lead] : ' ';
        put(up, ' ', ' ', down);
    }
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (k > 0) {
            std::size_t i = p[k - 1].first + 1;
            std::size_t j = p[k - 1].second + 1;
            while (i < p[k].first || j < p[k].second) {
                put(i < p[k].first ? top[i] : '-', ' ', ' ', j < p[k].second ? bottom[j] : '-');
                i += i < p[k].first;
                j += j < p[k].second;
            }
        }
        put(' ', top[p[k].first], bottom[p[k].second], ' ');
    }
    std::size_t i = p.back().first + 1;
    std::size_t j = p.back().second + 1;
    while (i < top.size() || j < bottom.size()) {
        put(i < top.size() ? top[i] : ' ', ' ', ' ', j < bottom.size() ? bottom[j] : ' ');
        ++i;
        ++j;
    }
    for (auto& line : lines)
        line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

// A hairpin as the oligo over its pairs in brackets: '(' opens a pair, ')' closes it.
std::vector<std::string> draw_hairpin(std::string_view oligo,
                                      const std::vector<std::pair<std::size_t, std::size_t>>& p) {
    std::string marks(oligo.size(), '.');
    for (const auto& [i, k] : p) {
        marks[i] = '(';
        marks[oligo.size() - 1 - k] = ')';
    }
    return {std::string(oligo), marks};
}

std::vector<int> bases_of(std::string_view form) {
    std::vector<int> bases;
    bases.reserve(form.size());
    for (const char letter : form) {
        const unsigned mask = base_mask(letter);
        bases.push_back(__builtin_ctz(mask));
    }
    return bases;
}

// The structure of one layout at the temperature, with its Tm from its own sums.
std::optional<SecondaryStructure> structure_of(const Layout& layout, std::string_view top,
                                               std::string_view bottom,
                                               const StructureConditions& conditions,
                                               double strand_entropy, DimerReach reach) {
    const double kelvin = conditions.temperature_c + nn::kZeroCelsius;
    const auto found =
        search(layout, kelvin, nn::salt_entropy_per_phosphate(conditions.reaction), reach);
    if (!found) return std::nullopt;
    SecondaryStructure structure;
    structure.enthalpy = found->sum.enthalpy;
    structure.entropy = found->sum.entropy;
    structure.dg = free_energy(found->sum, kelvin);
    structure.tm =
        1000.0 * structure.enthalpy / (structure.entropy + strand_entropy) - nn::kZeroCelsius;
    structure.forms = free_energy(found->sum + Increment{0, strand_entropy}, kelvin) < 0;
    structure.drawing =
        layout.hairpin ? draw_hairpin(top, found->pairs) : draw_duplex(top, bottom, found->pairs);
    return structure;
}

void check_oligo(std::string_view oligo) {
    if (oligo.empty()) throw ActionError("an oligo needs at least one base");
    if (oligo.size() > kMaxStructureOligo)
        throw ActionError("structures take oligos of up to " + std::to_string(kMaxStructureOligo) +
                          " bases; this one has " + std::to_string(oligo.size()));
    for (const char letter : oligo)
        base_mask(letter);
}

void check_conditions(const StructureConditions& conditions) {
    const std::string fault = conditions_fault(conditions.reaction);
    if (!fault.empty()) throw ActionError(fault);
    if (!std::isfinite(conditions.temperature_c) || conditions.temperature_c <= -nn::kZeroCelsius)
        throw ActionError("the temperature must be a number above absolute zero");
}

// Keeps the more stable of what was kept and what was found.
void keep_most_stable(std::optional<SecondaryStructure>& kept,
                      std::optional<SecondaryStructure> found) {
    if (found && (!kept || found->dg < kept->dg)) kept = std::move(found);
}

// The second strand of a duplex read 3' to 5', as a layout lays it.
std::string reversed(std::string_view form) {
    return {form.rbegin(), form.rend()};
}

}  // namespace

std::vector<std::string> structure_forms(std::string_view oligo) {
    constexpr std::size_t kAllForms = 64;
    if (form_count(oligo) <= kAllForms) return every_form(oligo);
    const auto letter_of = [](unsigned mask) { return "ACGT"[__builtin_ctz(mask)]; };
    std::string strong;
    std::string weak;
    for (const char letter : oligo) {
        const unsigned mask = base_mask(letter);
        const unsigned gc = mask & 0b0110u;
        const unsigned at = mask & 0b1001u;
        strong += letter_of(gc != 0 ? gc : mask);
        weak += letter_of(at != 0 ? at : mask);
    }
    return {strong, weak};
}

std::optional<SecondaryStructure> most_stable_hairpin(std::string_view oligo,
                                                      const StructureConditions& conditions) {
    check_oligo(oligo);
    check_conditions(conditions);
    std::optional<SecondaryStructure> best;
    for (const auto& form : structure_forms(oligo)) {
        const Layout layout{bases_of(form), bases_of(reversed(form)), true};
        keep_most_stable(best,
                         structure_of(layout, form, form, conditions, 0.0, DimerReach::Anywhere));
    }
    return best;
}

std::optional<SecondaryStructure> most_stable_dimer(std::string_view first, std::string_view second,
                                                    const StructureConditions& conditions,
                                                    DimerReach reach) {
    check_oligo(first);
    check_oligo(second);
    check_conditions(conditions);
    const double oligo = conditions.reaction.oligo_nm * 1e-9;
    const bool same = first == second;
    const double strand_entropy = nn::kGasConstant * std::log(same ? oligo : oligo / 4.0);
    const auto firsts = structure_forms(first);
    const auto seconds = structure_forms(second);
    std::optional<SecondaryStructure> best;
    for (const auto& a : firsts) {
        for (const auto& b : seconds) {
            // A degenerate oligo against itself pairs one form with itself.
            if (same && a != b) continue;
            const std::string bottom = reversed(b);
            const Layout layout{bases_of(a), bases_of(bottom), false};
            keep_most_stable(best,
                             structure_of(layout, a, bottom, conditions, strand_entropy, reach));
        }
    }
    return best;
}

}  // namespace cytomarin
