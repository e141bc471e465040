#pragma once

#include <cstddef>

#include "engine/specificity/binding_sites.h"

namespace cytomarin {

// The products two primers make together: a site of either read forward at x and a site
// of either read as reverse complement ending at y, on the same strand of the same
// sequence, with x <= y and y - x + 1 <= `max_product`. Each place counts once, however
// many primers bind there.
std::size_t count_products(const PrimerSites& forward, const PrimerSites& reverse,
                           std::size_t max_product);

}  // namespace cytomarin
