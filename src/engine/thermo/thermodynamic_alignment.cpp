/*
 * Checks oligos and conditions, expands a degenerate oligo into the forms to search, and lays each
 * form out as a StrandLayout: a hairpin is the oligo against its own reverse, a dimer is the first
 * oligo against the second reversed. most_stable_fold picks the pairs, then fold_sums re-reads
 * those pairs for ΔH and ΔS, from which Tm, ΔG and the forms flag follow, and the pairs are drawn
 * as text. Across forms keep_most_stable holds the lowest ΔG. dimer_dg_bound instead runs one
 * search over the ambiguous masks themselves.
 */
#include "engine/thermo/thermodynamic_alignment.h"

#include <algorithm>
#include <cmath>

#include "engine/action_error.h"
#include "engine/thermo/base_codes.h"
#include "engine/thermo/degenerate_tm.h"
#include "engine/thermo/nearest_neighbor_parameters.h"
#include "engine/thermo/nearest_neighbor_terms.h"
#include "engine/thermo/structure_search.h"

namespace cytomarin {
namespace {

using nn::free_energy;
using nn::Increment;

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
    // The longer free end sets how many columns come before the first pair, so both ends meet it
    // right-aligned. For example, a first pair (2, 5) gives lead 5: the top line gets three blanks
    // and then top[0], top[1], and the bottom line gets bottom[0] to bottom[4].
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
            // Each column moves a strand on only while it still has unpaired bases before the next
            // pair, and the shorter side shows '-'. For example, (3, 4) then (6, 5) gives the
            // columns top[4] over '-' and top[5] over '-'.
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
    // After the last pair both tails run column by column, and a strand that has ended is padded
    // with blanks, which the loop below trims from each line's end.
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
        // Bottom position k is oligo base n-1-k in a hairpin layout, so the closing bracket goes
        // there.
        marks[oligo.size() - 1 - k] = ')';
    }
    return {std::string(oligo), marks};
}

std::vector<unsigned> masks_of(std::string_view oligo) {
    std::vector<unsigned> masks;
    masks.reserve(oligo.size());
    for (const char letter : oligo)
        masks.push_back(base_mask(letter));
    return masks;
}

FoldSearch search_at(const StructureConditions& conditions, DimerReach reach) {
    return {conditions.temperature_c + nn::kZeroCelsius,
            nn::salt_entropy_per_phosphate(conditions.reaction),
            reach == DimerReach::ThreePrimeEndOfFirst};
}

// The structure of one layout of single bases at the temperature, with its Tm from its own
// sums.
std::optional<SecondaryStructure> structure_of(const StrandLayout& layout, std::string_view top,
                                               std::string_view bottom,
                                               const StructureConditions& conditions,
                                               double strand_entropy, DimerReach reach) {
    const FoldSearch search = search_at(conditions, reach);
    const auto found = most_stable_fold(layout, search);
    if (!found) return std::nullopt;
    // The search yields only a ΔG at one temperature; the pairs are summed again for ΔH and ΔS so
    // that Tm and ΔG come from the same sums.
    const Increment sum = fold_sums(layout, found->pairs, search);
    SecondaryStructure structure;
    structure.enthalpy = sum.enthalpy;
    structure.entropy = sum.entropy;
    structure.dg = free_energy(sum, search.kelvin);
    // ΔH is in kcal/mol and ΔS in cal/(K·mol), hence the factor 1000. Subtracting kZeroCelsius
    // undoes the addition search_at makes, turning kelvin into °C.
    structure.tm =
        1000.0 * structure.enthalpy / (structure.entropy + strand_entropy) - nn::kZeroCelsius;
    // A hairpin passes a strand entropy of zero, so for it this is just ΔG below zero.
    structure.forms = free_energy(sum + Increment{0, strand_entropy}, search.kelvin) < 0;
    structure.drawing =
        layout.hairpin ? draw_hairpin(top, found->pairs) : draw_duplex(top, bottom, found->pairs);
    return structure;
}

void check_oligo(std::string_view oligo) {
    if (oligo.empty()) throw ActionError("an oligo needs at least one base");
    if (oligo.size() > kMaxStructureOligo)
        throw ActionError("structures take oligos of up to " + std::to_string(kMaxStructureOligo) +
                          " bases; this one has " + std::to_string(oligo.size()));
    // Each letter goes through base_mask with its result discarded, before any search work is
    // done.
    for (const char letter : oligo)
        base_mask(letter);
}

void check_conditions(const StructureConditions& conditions) {
    const std::string fault = conditions_fault(conditions.reaction);
    if (!fault.empty()) throw ActionError(fault);
    // -kZeroCelsius °C is zero kelvin; that value, anything lower, NaN and infinities are all
    // rejected.
    if (!std::isfinite(conditions.temperature_c) || conditions.temperature_c <= -nn::kZeroCelsius)
        throw ActionError("the temperature must be a number above absolute zero");
}

// Keeps the more stable of what was kept and what was found.
void keep_most_stable(std::optional<SecondaryStructure>& kept,
                      std::optional<SecondaryStructure> found) {
    // Only a strictly lower ΔG replaces what is kept, so on a tie the earlier form stays, and an
    // empty find leaves it unchanged.
    if (found && (!kept || found->dg < kept->dg)) kept = std::move(found);
}

// The second strand of a duplex read 3' to 5', as a layout lays it.
std::string reversed(std::string_view form) {
    return {form.rbegin(), form.rend()};
}

}  // namespace

std::vector<std::string> structure_forms(std::string_view oligo) {
    constexpr std::size_t kAllForms = 64;
    // Bits are A=1, C=2, G=4, T=8, as the "ACGT" lookup by lowest set bit shows. Beyond 64 forms,
    // strong keeps a letter's G/C bits and weak its A/T bits, then takes the lowest base left. For
    // example, N becomes C and A; W has no G or C, so strong falls back to its own mask and gives
    // A.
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
        // The form over its own reverse is the self-laid layout the search expects for a hairpin.
        const StrandLayout layout{masks_of(form), masks_of(reversed(form)), true};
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
    // Converts the concentration from nM to mol/L for the log term below.
    const double oligo = conditions.reaction.oligo_nm * 1e-9;
    const bool same = first == second;
    // R·ln(C) when both strands are the same oligo, R·ln(C/4) otherwise.
    const double strand_entropy = nn::kGasConstant * std::log(same ? oligo : oligo / 4.0);
    const auto firsts = structure_forms(first);
    const auto seconds = structure_forms(second);
    std::optional<SecondaryStructure> best;
    for (const auto& a : firsts) {
        for (const auto& b : seconds) {
            // A degenerate oligo against itself pairs one form with itself.
            if (same && a != b) continue;
            const std::string bottom = reversed(b);
            const StrandLayout layout{masks_of(a), masks_of(bottom), false};
            keep_most_stable(best,
                             structure_of(layout, a, bottom, conditions, strand_entropy, reach));
        }
    }
    return best;
}

std::optional<double> dimer_dg_bound(std::string_view first, std::string_view second,
                                     const StructureConditions& conditions, DimerReach reach) {
    check_oligo(first);
    check_oligo(second);
    check_conditions(conditions);
    // The ambiguous masks go to the search unexpanded, so each energy term takes its most stable
    // reading. One search then stands for every form.
    const StrandLayout layout{masks_of(first), masks_of(reversed(second)), false};
    const auto found = most_stable_fold(layout, search_at(conditions, reach));
    if (!found) return std::nullopt;
    return found->dg;
}

}  // namespace cytomarin
