/*
 * Rejects specificity rules outside their ranges with an ActionError, and turns a displayed primer
 * into the form searched on a converted genome.
 */
#include "engine/specificity/specificity_rules.h"

#include <algorithm>

#include "engine/action_error.h"

namespace cytomarin {

void check_rules(const SpecificityRules& rules) {
    if (rules.mismatches < 0 || rules.mismatches > kMostMismatches) {
        throw ActionError("mismatches must be 0 to " + std::to_string(kMostMismatches));
    }
    if (rules.max_product == 0) throw ActionError("the longest product must be at least 1 base");
    if (rules.max_products == 0) throw ActionError("at least 1 product must be allowed");
}

std::string converted_form(std::string_view displayed) {
    std::string form(displayed);
    // Every letter other than Y and R stays as it is.
    std::replace(form.begin(), form.end(), 'Y', 'T');
    std::replace(form.begin(), form.end(), 'R', 'A');
    return form;
}

}  // namespace cytomarin
