#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/design_explanation.h"

namespace cytomarin::front {

// Why a record's designs found what they found, one line per search and one for the
// pairing of each design, every rule named in the order it is applied, each beginning
// with "explain: " and the record (`header` as the report shows it, its ">" dropped).
std::vector<std::string> explanation_lines(std::size_t record, std::string_view header,
                                           const std::vector<DesignExplanation>& designs);

// The same for scripts: an array with an object per design.
nlohmann::ordered_json explanation_json(const std::vector<DesignExplanation>& designs);

}  // namespace cytomarin::front
