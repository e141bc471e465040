#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cytomarin {

// What counts as a binding site and as a product when pairs are checked against a
// converted genome.
struct SpecificityRules {
    // Mismatches allowed in a binding site, never among the primer's last three bases.
    int mismatches = 2;
    // The longest stretch, both sites included, counted as a product.
    std::size_t max_product = 1000;
    // Products a pair may make, its own amplicon included.
    std::size_t max_products = 1;
};

inline constexpr int kMostMismatches = 3;
// The bases at a primer's 3' end that must pair for the polymerase to extend it.
inline constexpr std::size_t kExactEnd3 = 3;

// Refuses rules no check can keep: mismatches beyond 0 to 3, no product length, no
// product allowed (the target's own among them).
void check_rules(const SpecificityRules& rules);

// The primer as it binds a fully converted strand: Y read as T, R as A.
std::string converted_form(std::string_view displayed);

}  // namespace cytomarin
