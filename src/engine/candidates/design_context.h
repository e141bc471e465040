#pragma once

#include "engine/candidates/site_index.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/setup/design_settings.h"
#include "engine/setup/design_variant.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {

// What the searches, the pairing and the report of one design read: the variant, the
// user's settings, the reaction conditions and the sequence being designed on.
struct DesignContext {
    TDesignVariant variant;
    const TDesignSettings& settings;
    const TReactionConditions& conditions;
    const PreparedSequences& sequences;
    // An index of sequences.converted_sequence that finds primer sites fast; without one
    // they are found by scanning.
    const SiteIndex* index = nullptr;
};

}  // namespace cytomarin
