#include "engine/specificity/specificity_rules.h"

#include <algorithm>

namespace cytomarin {

std::string converted_form(std::string_view displayed) {
    std::string form(displayed);
    std::replace(form.begin(), form.end(), 'Y', 'T');
    std::replace(form.begin(), form.end(), 'R', 'A');
    return form;
}

}  // namespace cytomarin
