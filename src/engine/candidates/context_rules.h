#pragma once

#include <string_view>

#include "engine/candidates/search_strictness.h"
#include "engine/setup/design_variant.h"

namespace cytomarin {

// Cytosine contexts of a site, counted by removal on one working copy in this order: CG,
// then CCG, CAG and CTG as CHG, then the nine CHH triplets in the variant's order.
struct ContextCounts {
    int cg = 0;
    int chg = 0;
    int chh = 0;

    bool operator==(const ContextCounts&) const = default;
};

ContextCounts count_contexts(std::string_view site_context, TDesignVariant variant,
                             SearchStrictness strictness);

// Whether counts keep within the rule of the variant and search.
bool context_counts_pass(const ContextCounts& counts, TDesignVariant variant,
                         SearchStrictness strictness);

// The context rule on a site_context: the strict one and the less strict one.
bool CG_CHG_CHH_forw(std::string_view site_context, TDesignVariant variant);
bool CG_CHG_CHH_forw2(std::string_view site_context, TDesignVariant variant);

}  // namespace cytomarin
