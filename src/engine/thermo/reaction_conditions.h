#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/thermo/nearest_neighbor.h"

namespace cytomarin {

// The formula melting temperatures are computed by; None is no choice made. The
// numbers are the formulas' places in their list.
enum class TTmFormula {
    WetmurSninsky = 0,
    BoltonMcCarthyRychlik = 1,
    WallaceIkatura = 2,
    ChanHenJac = 3,
    // SantaLucia 1998's nearest-neighbour model with a salt correction, degenerate oligos
    // read by their least stable form.
    NearestNeighbor = 4,
    None
};

inline constexpr std::array<TTmFormula, 6> kAllFormulas = {
    TTmFormula::WetmurSninsky, TTmFormula::BoltonMcCarthyRychlik, TTmFormula::WallaceIkatura,
    TTmFormula::ChanHenJac,    TTmFormula::NearestNeighbor,       TTmFormula::None};

// Salt of the "10x TrueStart Taq Buffer_Fermentas" buffer for Wetmur-Sninsky; also the
// salt of every default path.
inline constexpr double kBufferSaltMolar = 0.1868;
// The same buffer's salt as the Bolton-McCarthy-Rychlik formula counts it.
inline constexpr double kBmrBufferSaltMolar = 0.05;
inline constexpr double kDefaultPrimerMillimolar = 0.0008;
inline constexpr double kLowPrimerMillimolar = 0.0002;

// The reaction a design computes its melting temperatures for. An unset
// concentration is a state of its own: a run start tests for it.
struct TReactionConditions {
    TTmFormula formula = TTmFormula::None;
    std::optional<double> salt_molar;
    std::optional<double> primer_millimolar;
    bool confirmed = false;
    // The reaction the nearest-neighbour formula reads.
    NearestNeighborConditions nearest_neighbor;

    bool operator==(const TReactionConditions&) const = default;
};

// What every default path sets: the buffer salt and the default primer, confirmed.
void set_default_conditions(TReactionConditions& conditions);

// The conditions a melting temperature is computed for outside a design: the given
// concentrations, or the buffer salt (the Bolton-McCarthy-Rychlik formula counts the same
// buffer as 0.05 mol/L) and the default primer, as a design's default path sets them.
TReactionConditions conditions_for_tm(TTmFormula formula, std::optional<double> salt_molar,
                                      std::optional<double> primer_millimolar);

// A run searches for candidates only under confirmed conditions, or with the
// Wallace-Ikatura formula, which needs none.
bool searches_allowed(const TReactionConditions& conditions);

}  // namespace cytomarin
