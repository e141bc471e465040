#include "engine/design/design_choices.h"

#include <algorithm>

namespace cytomarin {

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

std::string option_name(const NumberChoice& choice) {
    std::string name = "--" + std::string(choice.name);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

std::vector<std::string> check(const DesignRequest& request) {
    std::vector<std::string> faults;
    // Chan, Hen and Jac measured plant sequences only.
    if (request.conditions.formula == TTmFormula::ChanHenJac && !is_plant(request.variant)) {
        faults.push_back("formula '" +
                         std::string(kFormulaChoices.name_of(TTmFormula::ChanHenJac)) +
                         "' is offered by the plant variants only");
    }
    // A target's flanks are its regions: there are no others to give, nor a step search.
    if (request.cover_target && (request.regions || !request.targets)) {
        faults.push_back("covering a target needs genome targets and no regions of its own");
    }
    if (request.conditions.formula == TTmFormula::NearestNeighbor) {
        const std::string fault = conditions_fault(request.conditions.nearest_neighbor);
        if (!fault.empty()) faults.push_back(fault);
    }
    if (request.jobs == 0) faults.push_back("a design needs at least one job");
    return faults;
}

}  // namespace cytomarin
