/*
 * Holds a constant table of acceptance thresholds, one row per design variant with four limit sets
 * (strict and less strict, each forward and reverse), and checks a candidate's measured values
 * against one set. candidate_limits picks the set by indexing the table, and gap_within,
 * end3_within and hairpins_within compare a Tm gap, a 3' end count and hairpin counts with the set
 * it returns.
 */
#include "engine/candidates/candidate_limits.h"

#include <array>

namespace cytomarin {
namespace {

constexpr HairpinCounts kTightHairpins{3, 2, 2};
constexpr HairpinCounts kLooseForwardHairpins{4, 3, 2};
constexpr HairpinCounts kLooseReverseHairpins{3, 3, 2};

struct LimitsRow {
    CandidateLimits strict_forward, strict_reverse, less_strict_forward, less_strict_reverse;
};

// Rows in the order of TDesignVariant.
constexpr std::array<LimitsRow, 4> kLimits = {{
    // PlantSelective
    {{25, 8, 2, 5, kTightHairpins},
     {25, 8, 2, 5, kTightHairpins},
     {20, 6, 1, 5, kTightHairpins},
     {20, 6, 1, 5, kTightHairpins}},
    // PlantNonSelective
    {{25, 2.5, 0, 0, kTightHairpins},
     {25, 2.5, 0, 0, kTightHairpins},
     {20, 5, 0, 1, kLooseForwardHairpins},
     {20, 5, 0, 1, kLooseReverseHairpins}},
    // MammalSelective
    {{25, 8, 2, 5, kTightHairpins},
     {25, 8, 2, 5, kTightHairpins},
     {20, 5, 1, 5, kTightHairpins},
     {20, 5, 1, 5, kTightHairpins}},
    // MammalNonSelective
    {{25, 2.5, 0, 0, kTightHairpins},
     {25, 2.5, 0, 0, kTightHairpins},
     {20, 5, 0, 1, kLooseForwardHairpins},
     {20, 4, 0, 1, kLooseReverseHairpins}},
}};

}  // namespace

const CandidateLimits& candidate_limits(TDesignVariant variant, SearchStrictness strictness,
                                        PrimerSide strand) {
    // The enum's value is the row index, so the enum order must match the row order, and the
    // variant must be one of the four rows.
    const LimitsRow& row = kLimits[static_cast<std::size_t>(variant)];
    const bool forward = strand == PrimerSide::Forward;
    if (strictness == SearchStrictness::Strict) {
        return forward ? row.strict_forward : row.strict_reverse;
    }
    return forward ? row.less_strict_forward : row.less_strict_reverse;
}

bool gap_within(const CandidateLimits& limits, TDesignVariant variant, double tm_gap) {
    // The bound means opposite things: with gap_bound 8 a selective gap of 9 passes, but with
    // gap_bound 2.5 a non-selective gap of 3 fails.
    return is_selective(variant) ? tm_gap >= limits.gap_bound : tm_gap <= limits.gap_bound;
}

bool end3_within(const CandidateLimits& limits, int end3_count) {
    // Both bounds are inclusive: limits {min 2, max 5} accept counts 2 to 5, and {0, 0} accept
    // only 0.
    return end3_count >= limits.min_end3 && end3_count <= limits.max_end3;
}

bool hairpins_within(const CandidateLimits& limits, const HairpinCounts& counts) {
    // Every one of the three counts must stay at or below its own bound; one count above rejects
    // the candidate.
    return counts.hairpin_5n <= limits.max_hairpins.hairpin_5n &&
           counts.hairpin_4n <= limits.max_hairpins.hairpin_4n &&
           counts.hairpin_3n <= limits.max_hairpins.hairpin_3n;
}

}  // namespace cytomarin
