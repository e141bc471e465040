#pragma once

#include <string>

#include "engine/candidates/design_context.h"
#include "engine/run/pair_selection.h"
#include "engine/run/reports.h"
#include "engine/run/run_kind.h"

namespace cytomarin {

// Where a pair's primers are found and how long its amplicon is (1-based; the ends are
// one past the last base of each site).
struct PairPlacement {
    std::size_t forward_from;
    std::size_t forward_to;
    std::size_t reverse_from;
    std::size_t reverse_to;
    long amplicon;
};
PairPlacement place_pair(const TPrimerPair& pair, const DesignContext& context);

// The primers as they are ordered: the forward site of the display source with Y for its
// cytosines, the reverse complement of the reverse site with R for its guanines.
struct DisplayedPrimers {
    std::string forward;
    std::string reverse;
};
DisplayedPrimers displayed_primers(const TPrimerPair& pair, const PairPlacement& placement,
                                   const DesignContext& context, RunOption option);

// The cleaned sequence with "~>" around the forward site and "<~" around the reverse one.
std::string marked_sequence(std::string_view cleaned_sequence, const PairPlacement& placement);

// Appends the block of pair `number` (its place in the run, or its window in option B)
// to both reports: primers, lengths, Tm, positions and amplicon, and in the long report
// the marked sequence and the structure analyses.
void Report_pair(int number, const TPrimerPair& pair, RunOption option, RunMode mode,
                 const DesignContext& context, Reports& reports);

}  // namespace cytomarin
