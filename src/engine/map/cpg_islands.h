#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/run/pair_location.h"

namespace cytomarin {

// The classic criteria of a CpG island: a stretch of at least 200 bases whose GC content
// is above 50 % and whose observed/expected CpG ratio (CpG count times length, over C
// count times G count) is above 0.6.
inline constexpr std::size_t kIslandWindow = 200;

// The stretches of `bases` (upper-case) covered by windows of 200 bases that meet the
// criteria, joined where they touch or overlap; 0-based, end one past.
std::vector<Span> cpg_islands(std::string_view bases);

// CpG dinucleotides per window of `window` bases, for windows starting every `step`
// bases: the density track of a map.
std::vector<std::size_t> cpg_density(std::string_view bases, std::size_t window, std::size_t step);

}  // namespace cytomarin
