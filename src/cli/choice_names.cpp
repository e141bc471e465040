#include "cli/choice_names.h"

#include "engine/setup/design_variant.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin::cli {

std::vector<std::string> variant_names() {
    std::vector<std::string> names;
    for (const auto variant : kAllVariants) {
        names.emplace_back(variant_constants(variant).cli_name);
    }
    return names;
}

std::vector<std::string> formula_names() {
    std::vector<std::string> names;
    for (const auto formula :
         {TTmFormula::None, TTmFormula::WetmurSninsky, TTmFormula::BoltonMcCarthyRychlik,
          TTmFormula::WallaceIkatura, TTmFormula::ChanHenJac}) {
        names.emplace_back(formula_info(formula).cli_name);
    }
    return names;
}

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace cytomarin::cli
