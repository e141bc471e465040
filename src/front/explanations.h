#pragma once

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/run/design_explanation.h"

namespace cytomarin::front {

// Why a record's designs found what they found, for scripts: an array with an object per
// design, the counts of the explanation lines.
nlohmann::ordered_json explanation_json(const std::vector<DesignExplanation>& designs);

}  // namespace cytomarin::front
