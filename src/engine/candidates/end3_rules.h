#pragma once

#include <cstddef>
#include <string_view>

#include "engine/setup/bisulfite_conversion.h"
#include "engine/setup/design_variant.h"

namespace cytomarin {

// The 3'-end count of a forward candidate of `length` letters whose site starts at
// `site_start` (1-based). Selective variants count the always-converted cytosines among
// the 5 last template positions (0 when the last one may be methylated); non-selective
// variants count the methylation-dependent ones among the 3 last (5 when the last one is).
int End3_forw(std::size_t site_start, std::size_t length, const PreparedSequences& sequences,
              TDesignVariant variant);

// The same count for a reverse candidate, taking Compl of its site_cleaned: the reverse
// primer's 3' end pairs with the first bases of the site, so the count looks at the
// start, where G stands for a C of the site and C for a G.
int End3_rev(std::string_view complemented_site, TDesignVariant variant);

}  // namespace cytomarin
