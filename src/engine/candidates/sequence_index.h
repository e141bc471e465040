#pragma once

#include "engine/candidates/end3_rules.h"
#include "engine/candidates/site_index.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/thermo/composition_table.h"

namespace cytomarin {

// What a design looks up again and again in its three sequences, made once: where
// primer sites first occur, the composition of any stretch (for its Tm) and the classes
// of the cytosines (for the 3'-end counts of the variant designed for).
struct SequenceIndex {
    SequenceIndex(const PreparedSequences& sequences, TDesignVariant variant)
        : sites(sequences.converted_sequence),
          cleaned(sequences.cleaned_sequence),
          modified(sequences.modified_sequence),
          converted(sequences.converted_sequence),
          cleaned_cytosines(sequences.cleaned_sequence, sequences.surroundings.after, variant),
          modified_cytosines(sequences.modified_sequence, sequences.surroundings.after, variant) {}

    SiteIndex sites;
    CompositionTable cleaned;
    CompositionTable modified;
    CompositionTable converted;
    CytosineClasses cleaned_cytosines;
    CytosineClasses modified_cytosines;
};

}  // namespace cytomarin
