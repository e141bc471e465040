#pragma once

#include <vector>

#include "engine/candidates/sequence_index.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/setup/design_settings.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/design_variant.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {

class PairCheck;

// What the searches, the pairing and the report of one design read: the variant, the
// user's settings, the reaction conditions and the sequence being designed on.
struct DesignContext {
    TDesignVariant variant;
    const TDesignSettings& settings;
    const TReactionConditions& conditions;
    const PreparedSequences& sequences;
    // Look-ups made once for `sequences`; without them sites are found by scanning and
    // Tm computed from the letters.
    const SequenceIndex* index = nullptr;
    // Checks each pair before it is reported; none: no check.
    PairCheck* check = nullptr;
    // The converted strand `sequences` are on, for what the run tells of it.
    DesignStrand strand = DesignStrand::Top;
    // Genome targets with known variants: which positions of the cleaned sequence lie
    // under a common variant. None: no variants known.
    const std::vector<bool>* common_variants = nullptr;
};

}  // namespace cytomarin
