#pragma once

#include <optional>
#include <string_view>

#include "engine/setup/design_settings.h"
#include "engine/thermo/nearest_neighbor.h"

namespace cytomarin {

// Whether a primer as ordered keeps the structure limits alone: its hairpins and its
// dimers with itself.
bool primer_keeps_limits(std::string_view primer, const StructureLimits& limits,
                         const NearestNeighborConditions& reaction);

// Whether the dimers of two primers as ordered, with each other, keep the dimer limit.
bool primers_keep_dimer_limit(std::string_view forward, std::string_view reverse,
                              const StructureLimits& limits,
                              const NearestNeighborConditions& reaction);

// The most stable structures of a pair's primers at 37 °C (kcal/mol), as rows show them:
// the hairpin of either, the dimer of either with itself or of the two, and of those the
// dimers a polymerase extends (either primer's 3' end paired). None: no such structure.
struct PairStructureEnergies {
    std::optional<double> hairpin_dg;
    std::optional<double> dimer_dg;
    std::optional<double> end_dimer_dg;

    bool operator==(const PairStructureEnergies&) const = default;
};
PairStructureEnergies pair_structure_energies(std::string_view forward, std::string_view reverse,
                                              const NearestNeighborConditions& reaction);

}  // namespace cytomarin
