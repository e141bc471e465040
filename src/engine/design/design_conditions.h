#pragma once

#include <optional>

#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {

// The reaction a design computes its melting temperatures for, as values.
struct DesignConditions {
    TTmFormula formula = TTmFormula::None;
    // Read by Wetmur-Sninsky and Bolton-McCarthy-Rychlik; unset: the buffer's salt, with
    // a message saying so.
    std::optional<double> salt_molar;
    // Read by Wetmur-Sninsky; unset: 0.000 8 mM, with a message saying so.
    std::optional<double> primer_millimolar;
    // Read by the nearest-neighbour formula.
    NearestNeighborConditions nearest_neighbor;
};

}  // namespace cytomarin
