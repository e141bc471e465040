#pragma once

#include <cstddef>
#include <optional>
#include <string>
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
    // The methylated pairs that kept every pair rule: the tested pairs of the design.
    std::size_t paired = 0;
    // The sets a pair check turned down, and what it said about their pairs.
    std::size_t turned_down = 0;
    std::vector<std::string> notes;
};

// The first `wanted` MSP sets with forward primers in `forward` and reverse primers in
// `reverse`, their blocks appended to the reports (numbered from 1, or with the window's
// number), or the line that there is none (or that a check turned every set down).
MspDesign design_msp(const DesignContext& context, RegionSpan forward, RegionSpan reverse,
                     std::size_t wanted, std::size_t window, Reports& reports);

// A record's MSP designs handed on in order: their pairs, and their explanations when the
// design explains itself.
void collect_msp_designs(std::vector<MspDesign>& designs, bool explain,
                         std::vector<ReportedPair>& pairs,
                         std::vector<DesignExplanation>& explanations);

// What a pair check said about a record's MSP designs, to be told beside the output: each
// note once, and when no design found a set but a check turned some down, how many.
std::vector<std::string> msp_check_notes(const std::vector<MspDesign>& designs,
                                         DesignStrand strand);

}  // namespace cytomarin
