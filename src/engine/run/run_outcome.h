#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/design_explanation.h"
#include "engine/run/pair_selection.h"
#include "engine/run/report_pair.h"

namespace cytomarin {

// What a single run found besides the reports.
struct RunOutcome {
    std::vector<std::string> forward_candidates;
    std::vector<std::string> reverse_candidates;
    // The pairs the run reported: the first that the complementarity filter kept.
    PrimerPairs primer_pairs;
    // The tested-pairs count: the pairs kept before the complementarity filter; nothing
    // when no pairing ran (or the run was reset after it).
    std::optional<std::size_t> pair_count;
    // A side found no candidate: the run state is to be reset (cleaningRE5), and the
    // modified sequence is what the design starts from again.
    bool reset = false;
    // The pairs reported, as the blocks show them.
    std::vector<ReportedPair> reported;
    // When the design explains itself: what its searches and pairing removed.
    std::vector<DesignExplanation> explanations;
};

}  // namespace cytomarin
