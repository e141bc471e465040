#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/specificity/bulk_pair_check.h"
#include "engine/specificity/specificity_rules.h"

namespace cytomarin {

// Records a batch run holds while their primers wait for one bowtie run: more records
// per run cost more threads than the runs they save (measured on 400 targets).
inline constexpr std::size_t kRecordsPerLookup = 128;

// A check of pairs against the converted genome prepared in `directory`, looked up with
// bowtie on `jobs` threads. Refuses a folder holding no finished converted genome, and,
// when the design reads a reference, one made from another reference.
std::unique_ptr<BulkPairCheck> make_specificity_check(
    const std::filesystem::path& directory, const SpecificityRules& rules, std::size_t jobs,
    const std::optional<std::filesystem::path>& reference = std::nullopt);

}  // namespace cytomarin
