#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/setup/design_variant.h"
#include "engine/setup/sequence_cleaning.h"
#include "engine/setup/sequence_surroundings.h"

namespace cytomarin {

// The three sequences every design starts from. They have the same length and share
// positions: each replacement turns one C into one T, nothing is inserted or removed.
struct PreparedSequences {
    std::string cleaned_sequence;
    std::string modified_sequence;   // as bisulfite leaves it under the variant's model
    std::string converted_sequence;  // every C turned into T; primers are cut from it
    // Where the text had letters that are not bases (see CleanedText): no primer site and
    // no amplicon may span one.
    std::vector<std::size_t> gaps;
    // The genome's bases around the sequence, where it is a stretch of one.
    Surroundings surroundings;

    bool operator==(const PreparedSequences&) const = default;
};

struct TBisulfiteResult {
    std::string modified_sequence;
    std::string converted_sequence;

    bool operator==(const TBisulfiteResult&) const = default;
};

struct RewritePattern {
    std::string_view pattern;
    std::string_view replacement;  // same length; only turns C into T
};

// Rewrites by passes: in one pass each pattern, in table order, has its leftmost
// occurrence replaced (if it occurs), seeing what earlier patterns of the pass changed.
// Stops after `passes` passes or at the first pass that changes nothing.
std::string rewrite_by_patterns(std::string_view sequence, std::span<const RewritePattern> table,
                                std::size_t passes);

// `passes` is the number of characters of the raw text before cleaning (paste mode) or
// the length of the cleaned record body (batch mode); the mammal non-selective rewriting
// stops after that many. `after`, the kept bases that follow the sequence where they are
// known, decides the contexts of its last cytosines.
TBisulfiteResult Bis_conversion(std::string_view cleaned_sequence, TDesignVariant variant,
                                std::size_t passes, std::string_view after = {});

// Cleans and converts a raw text in one go.
PreparedSequences prepare_sequences(std::string_view raw_text, TDesignVariant variant,
                                    std::size_t passes);
// Converts a text already cleaned, keeping its gaps; a stretch of a genome with the
// bases around it.
PreparedSequences prepare_sequences(CleanedText cleaned, TDesignVariant variant, std::size_t passes,
                                    Surroundings surroundings = {});

}  // namespace cytomarin
