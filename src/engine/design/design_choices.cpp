#include "engine/design/design_choices.h"

namespace cytomarin {

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

std::optional<std::string> request_fault(const DesignRequest& request) {
    // Chan, Hen and Jac measured plant sequences only.
    if (request.conditions.formula == TTmFormula::ChanHenJac && !is_plant(request.variant)) {
        return "formula '" + std::string(kFormulaChoices.name_of(TTmFormula::ChanHenJac)) +
               "' is offered by the plant variants only";
    }
    return std::nullopt;
}

}  // namespace cytomarin
