#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/specificity/bulk_pair_check.h"
#include "engine/specificity/specificity_rules.h"

namespace cytomarin {

// Records whose primers one bowtie run looks up, while as many more are designed. On 400
// targets 32 did best: 16 spent more on bowtie's starts than they saved, and 64 or 128 left
// designs waiting for the last lookups.
inline constexpr std::size_t kRecordsPerLookup = 32;

// A check of pairs against the converted genome prepared in `directory`, looked up with
// bowtie on `jobs` threads. Refuses a folder holding no finished converted genome, and,
// when the design reads a reference, one made from another reference.
std::unique_ptr<BulkPairCheck> make_specificity_check(
    const std::filesystem::path& directory, const SpecificityRules& rules, std::size_t jobs,
    const std::optional<std::filesystem::path>& reference = std::nullopt);

}  // namespace cytomarin
