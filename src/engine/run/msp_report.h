#pragma once

#include <vector>

#include "engine/candidates/design_context.h"
#include "engine/run/msp_sets.h"
#include "engine/run/report_pair.h"
#include "engine/run/reports.h"

namespace cytomarin {

// The line of a design that found no MSP set.
inline constexpr std::string_view kNoMspSetLine =
    "There is no MSP set with correct properties: no methylated and unmethylated pair over "
    "the same CG sites.";

// Appends the block of MSP set `number` to both reports: the CG sites each side's primers
// read, then the methylated and the unmethylated pair with their Tm, places and
// amplicons. Returns the two pairs as rows read them, the methylated one first.
std::vector<ReportedPair> report_msp_set(int number, const MspSet& set,
                                         const DesignContext& context, Reports& reports);

}  // namespace cytomarin
