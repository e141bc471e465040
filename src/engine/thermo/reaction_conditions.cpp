#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {
void set_default_conditions(TReactionConditions& conditions) {
    conditions.confirmed = true;
    conditions.salt_molar = kBufferSaltMolar;
    conditions.primer_millimolar = kDefaultPrimerMillimolar;
}

bool searches_allowed(const TReactionConditions& conditions) {
    return conditions.formula == TTmFormula::WallaceIkatura || conditions.confirmed;
}

}  // namespace cytomarin
