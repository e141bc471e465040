#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/setup/design_variant.h"

namespace cytomarin {

struct PairPlacement;

// The common variants a pair meets: under each primer (none lies under its last bases at
// the 3' end, which the searches skip), and between the primers at a cytosine of the
// contexts the variant reads or at the G paired with a CG cytosine: the sites whose reads
// a variant turns into unmethylated ones, or removes.
struct VariantCounts {
    std::size_t forward = 0;
    std::size_t reverse = 0;
    std::size_t sites = 0;

    bool operator==(const VariantCounts&) const = default;
};

// `bases` the designed strand's kept bases in capitals, `mask` which of them lie under a
// common variant (as `variant_mask` finds them), `at` the pair on them.
VariantCounts count_variants(const PairPlacement& at, std::string_view bases,
                             const std::vector<bool>& mask, TDesignVariant variant);

}  // namespace cytomarin
