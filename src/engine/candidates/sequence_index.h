#pragma once

#include "engine/candidates/site_index.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/thermo/composition_table.h"

namespace cytomarin {

// What a design looks up again and again in its three sequences, made once: where
// primer sites first occur, and the composition of any stretch (for its Tm).
struct SequenceIndex {
    explicit SequenceIndex(const PreparedSequences& sequences)
        : sites(sequences.converted_sequence),
          cleaned(sequences.cleaned_sequence),
          modified(sequences.modified_sequence),
          converted(sequences.converted_sequence) {}

    SiteIndex sites;
    CompositionTable cleaned;
    CompositionTable modified;
    CompositionTable converted;
};

}  // namespace cytomarin
