#pragma once

#include "engine/candidates/candidate_site.h"
#include "engine/candidates/primer_side.h"
#include "engine/candidates/search_strictness.h"
#include "engine/setup/design_variant.h"
#include "engine/structure/hairpin_3end.h"

namespace cytomarin {

// The thresholds an accepted candidate keeps within, by variant, search and strand.
struct CandidateLimits {
    int shortest_length;
    // Selective primers need a Tm gap of at least the bound between the unconverted site
    // and the converted one; non-selective ones at most the bound.
    double gap_bound;
    int min_end3;
    int max_end3;
    HairpinCounts max_hairpins;
};

const CandidateLimits& candidate_limits(TDesignVariant variant, SearchStrictness strictness,
                                        PrimerSide strand);

bool gap_within(const CandidateLimits& limits, TDesignVariant variant, double tm_gap);
bool end3_within(const CandidateLimits& limits, int end3_count);
bool hairpins_within(const CandidateLimits& limits, const HairpinCounts& counts);

}  // namespace cytomarin
