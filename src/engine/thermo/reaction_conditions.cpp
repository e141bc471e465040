/*
 * Builds and tests the reaction conditions that melting temperatures are computed for.
 */
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {
void set_default_conditions(TReactionConditions& conditions) {
    conditions.confirmed = true;
    conditions.salt_molar = kBufferSaltMolar;
    conditions.primer_millimolar = kDefaultPrimerMillimolar;
}

bool searches_allowed(const TReactionConditions& conditions) {
    // Wallace-Ikatura reads no concentration, so it needs no confirmed conditions.
    return conditions.formula == TTmFormula::WallaceIkatura || conditions.confirmed;
}

TReactionConditions conditions_for_tm(TTmFormula formula, std::optional<double> salt_molar,
                                      std::optional<double> primer_millimolar) {
    // An unset salt takes the buffer's salt as the formula counts it, and an unset primer takes
    // the default. The result is confirmed, and its nearest-neighbour reaction is left at its
    // defaults.
    const double buffer =
        formula == TTmFormula::BoltonMcCarthyRychlik ? kBmrBufferSaltMolar : kBufferSaltMolar;
    return {formula,
            salt_molar.value_or(buffer),
            primer_millimolar.value_or(kDefaultPrimerMillimolar),
            true,
            {}};
}

}  // namespace cytomarin
