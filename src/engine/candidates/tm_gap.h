#pragma once

#include <string_view>

#include "engine/candidates/candidate_site.h"
#include "engine/candidates/sequence_index.h"
#include "engine/setup/design_variant.h"
#include "engine/thermo/melting_temperature.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {

// A candidate's Tm as the searches hand it on: the formula's value, carried as text.
double candidate_tm(std::string_view oligo, const TReactionConditions& conditions);

// The gap between two such values, itself carried as text before it is compared.
double Tm_gap(double tm_first, double tm_second);

// The two forms of a binding site whose melting temperatures are compared. Selective
// variants: the unconverted site against the site as bisulfite leaves it when every
// methylation-dependent cytosine is methylated. Non-selective: the primer itself against
// the latter.
struct GapTemplates {
    std::string_view first;
    std::string_view second;
};
GapTemplates gap_templates(std::string_view line, const CandidateSite& site,
                           TDesignVariant variant);

// The candidate's Tm gap with the conditions' formula.
double candidate_tm_gap(std::string_view line, const CandidateSite& site, TDesignVariant variant,
                        const TReactionConditions& conditions);

// The same gap, as it compares with `bound`: exact where the text rounding could tip the
// comparison, unrounded elsewhere. With an index the stretches' compositions are looked
// up instead of counted (a reverse primer has the Tm of its site: every formula gives a
// stretch and its reverse complement the same value).
double candidate_tm_gap_near(std::string_view line, const CandidateSite& site,
                             TDesignVariant variant, TmCalculator& tm, double bound,
                             const SequenceIndex* index = nullptr);

}  // namespace cytomarin
