/*
 * Builds prefix sums over the sequence once, so that stretch returns the energy sums and base
 * counts of any stretch by subtraction. Energy sums at index i+1 add the dinucleotide ending at
 * letter i (for the first letter, that letter alone), and the counts add letter i. The sequence is
 * only viewed, so its characters must outlive the table.
 */
#include "engine/thermo/composition_table.h"

#include <algorithm>

namespace cytomarin {

CompositionTable::CompositionTable(std::string_view sequence)
    : sequence_(sequence),
      enthalpy_(sequence.size() + 1, 0),
      free_energy_(sequence.size() + 1, 0),
      at_(sequence.size() + 1, 0),
      gc_(sequence.size() + 1, 0) {
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        // The pair that ends at i, and the letter at i.
        const OligoComposition pair_or_letter =
            composition_of(sequence.substr(i == 0 ? 0 : i - 1, i == 0 ? 1 : 2));
        const OligoComposition letter = composition_of(sequence.substr(i, 1));
        enthalpy_[i + 1] = enthalpy_[i] + pair_or_letter.enthalpy_100;
        free_energy_[i + 1] = free_energy_[i] + pair_or_letter.free_energy_100;
        at_[i + 1] = at_[i] + letter.at;
        gc_[i + 1] = gc_[i] + letter.gc;
    }
}

OligoComposition CompositionTable::stretch(std::size_t start, std::size_t length) const {
    // Out-of-range arguments are clipped, so a start past the end gives an empty stretch of length
    // 0.
    start = std::min(start, sequence_.size());
    length = std::min(length, sequence_.size() - start);
    OligoComposition n;
    n.length = length;
    if (length == 0) return n;
    const std::size_t end = start + length;
    // The pairs inside the stretch end at start + 1 ... end - 1.
    n.enthalpy_100 = enthalpy_[end] - enthalpy_[start + 1];
    n.free_energy_100 = free_energy_[end] - free_energy_[start + 1];
    n.at = n.upper_at = at_[end] - at_[start];
    n.gc = n.upper_gc = gc_[end] - gc_[start];
    const std::size_t first_50 = std::min<std::size_t>(length, 50);
    n.gc_first_50 = gc_[start + first_50] - gc_[start];
    return n;
}

}  // namespace cytomarin
