#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/thermo/melting_temperature.h"

namespace cytomarin {

// The composition of every stretch of an upper-case sequence in constant time, from
// running sums: the searches compute the Tm of two stretches for each of thousands of
// candidates.
class CompositionTable {
  public:
    explicit CompositionTable(std::string_view sequence);

    // What composition_of gives for sequence.substr(start, length).
    OligoComposition stretch(std::size_t start, std::size_t length) const;

  private:
    std::string_view sequence_;
    std::vector<long> enthalpy_;  // sums over the pairs ending at or before a position
    std::vector<long> free_energy_;
    std::vector<int> at_;  // counts before a position
    std::vector<int> gc_;
};

}  // namespace cytomarin
