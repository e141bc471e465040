#include "engine/thermo/reaction_conditions.h"

#include <array>

namespace cytomarin {
namespace {

constexpr std::array<FormulaInfo, 5> kFormulas = {{
    {TTmFormula::WetmurSninsky, "Wetmur_Sninsky", "wetmur-sninsky"},
    {TTmFormula::BoltonMcCarthyRychlik, "Bolton_McCarthy_Rychlik", "bolton-mccarthy-rychlik"},
    {TTmFormula::WallaceIkatura, "Wallace_Ikatura", "wallace-ikatura"},
    {TTmFormula::ChanHenJac, "Chan_Hen_Jac", "chan-hen-jac"},
    {TTmFormula::None, "", "none"},
}};

}  // namespace

const FormulaInfo& formula_info(TTmFormula formula) {
    return kFormulas[static_cast<std::size_t>(formula)];
}

std::optional<TTmFormula> formula_from_cli_name(std::string_view name) {
    for (const auto& info : kFormulas) {
        if (info.cli_name == name) return info.formula;
    }
    return std::nullopt;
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
