#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

#include "engine/run/report_pair.h"

namespace cytomarin::front {

// One reported pair as scripts read it: the fields of a JSON row, in column order, the
// Tm as the general number format writes it. `header` as the report shows it (its ">"
// dropped here); record 1 and an empty header for a pasted sequence. What is not known
// (genome coordinates outside genome mode, products without a specificity check) is null.
nlohmann::ordered_json pair_row(std::size_t record, std::string_view header,
                                const ReportedPair& pair);

}  // namespace cytomarin::front
