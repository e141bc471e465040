#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {
std::string_view formula_name(TTmFormula formula) {
    switch (formula) {
        case TTmFormula::WetmurSninsky:
            return "WetmurSninsky";
        case TTmFormula::BoltonMcCarthyRychlik:
            return "BoltonMcCarthyRychlik";
        case TTmFormula::WallaceIkatura:
            return "WallaceIkatura";
        case TTmFormula::ChanHenJac:
            return "ChanHenJac";
        case TTmFormula::None:
            break;
    }
    return "None";
}

void set_default_conditions(TReactionConditions& conditions) {
    conditions.confirmed = true;
    conditions.salt_molar = kBufferSaltMolar;
    conditions.primer_millimolar = kDefaultPrimerMillimolar;
}

bool searches_allowed(const TReactionConditions& conditions) {
    return conditions.formula == TTmFormula::WallaceIkatura || conditions.confirmed;
}

}  // namespace cytomarin
