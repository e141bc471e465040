/*
 * Counts masked variant positions under each primer of a placed pair and, between the primers, at
 * the sites the design variant reads.
 */
#include "engine/run/variant_counts.h"

#include <algorithm>

#include "engine/run/pair_location.h"
#include "engine/run/report_pair.h"

namespace cytomarin {
namespace {

// Variants at positions [from, to) of the bases (1-based, `to` one past), those that
// `counts` takes.
template <class Counts>
std::size_t count_in(std::size_t from, std::size_t to, const std::vector<bool>& mask,
                     Counts counts) {
    std::size_t n = 0;
    // Example: from 3 and to 6 visit indices 2, 3 and 4, the 1-based positions 3 to 5; indices
    // past the mask are never read.
    for (std::size_t i = from - 1; i + 1 < to && i < mask.size(); ++i) {
        if (mask[i] && counts(i)) ++n;
    }
    return n;
}

}  // namespace

VariantCounts count_variants(const PairPlacement& at, std::string_view bases,
                             const std::vector<bool>& mask, TDesignVariant variant) {
    const auto any = [](std::size_t) { return true; };
    const bool plant = is_plant(variant);
    // A position with a cytosine context counts in any context for plant variants and only in CG
    // for mammals; any other position counts only as a G right after a C.
    const auto read_site = [&](std::size_t i) {
        if (const auto context = cytosine_context(bases, i))
            return plant || *context == CytosineContext::CG;
        return bases[i] == 'G' && i > 0 && bases[i - 1] == 'C';
    };
    return {count_in(at.forward_from, at.forward_to, mask, any),
            count_in(at.reverse_from, at.reverse_to, mask, any),
            count_in(at.forward_to, at.reverse_from, mask, read_site)};
}

}  // namespace cytomarin
