#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/candidates/design_context.h"
#include "engine/run/design_explanation.h"
#include "engine/run/report_pair.h"
#include "engine/run/reports.h"
#include "engine/setup/search_regions.h"

namespace cytomarin {

// What one MSP design (a record's regions, or one window) reported.
struct MspDesign {
    std::vector<ReportedPair> pairs;  // each set's methylated pair, then its unmethylated
    DesignExplanation explanation;    // counted when the settings ask for it
};

// The first `wanted` MSP sets with forward primers in `forward` and reverse primers in
// `reverse`, their blocks appended to the reports (numbered from 1, or with the window's
// number), or the line that there is none.
MspDesign design_msp(const DesignContext& context, RegionSpan forward, RegionSpan reverse,
                     std::size_t wanted, std::size_t window, Reports& reports);

}  // namespace cytomarin
