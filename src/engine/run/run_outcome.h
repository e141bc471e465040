#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/pair_selection.h"
#include "engine/run/report_pair.h"

namespace cytomarin {

// What a run leaves in its design window besides the reports.
struct RunOutcome {
    std::vector<std::string> forward_candidates;
    std::vector<std::string> reverse_candidates;
    // The pairs the run reported: the first that the complementarity filter kept.
    PrimerPairs primer_pairs;
    // The tested-pairs count: the pairs kept before the complementarity filter; nothing
    // when no pairing ran (or the run was reset after it).
    std::optional<std::size_t> pair_count;
    // The window was reset (cleaningRE5) after a side found no candidate; its input box
    // then holds this text again.
    bool reset = false;
    std::string input_box_text;
    // The pairs reported, as the blocks show them.
    std::vector<ReportedPair> reported;
};

}  // namespace cytomarin
