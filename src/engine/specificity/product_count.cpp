/*
 * Counts the distinct products two primers' sites allow: forward-reading sites give starts,
 * reverse-complement sites give ends, and each start pairs with every end on the same strand of
 * the same sequence within max_product bases.
 */
#include "engine/specificity/product_count.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace cytomarin {
namespace {

// A site's strand of a sequence and the base where a product would begin or end there.
using Place = std::tuple<std::uint32_t, bool, std::uint64_t>;

}  // namespace

std::size_t count_products(const PrimerSites& forward, const PrimerSites& reverse,
                           std::size_t max_product) {
    std::vector<Place> starts;
    std::vector<Place> ends;
    for (const PrimerSites* primer : {&forward, &reverse}) {
        for (const BindingSite& site : primer->sites) {
            if (site.reverse) {
                ends.emplace_back(site.sequence, site.bottom,
                                  std::uint64_t{site.start} + site.length - 1);
            } else {
                starts.emplace_back(site.sequence, site.bottom, site.start);
            }
        }
    }
    for (auto* places : {&starts, &ends}) {
        std::sort(places->begin(), places->end());
        // Dropping duplicates makes a place bound by both primers count once; the sorted ends
        // serve the binary searches.
        places->erase(std::unique(places->begin(), places->end()), places->end());
    }
    if (max_product == 0) return 0;
    std::size_t products = 0;
    for (const auto& [sequence, bottom, x] : starts) {
        // Example: a start at 100 with max_product 1000 counts ends 100 to 1099; tuple order keeps
        // other sequences and strands out.
        const auto first = std::lower_bound(ends.begin(), ends.end(), Place{sequence, bottom, x});
        const auto past = std::upper_bound(ends.begin(), ends.end(),
                                           Place{sequence, bottom, x + max_product - 1});
        products += static_cast<std::size_t>(past - first);
    }
    return products;
}

}  // namespace cytomarin
