#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/candidates/candidate_site.h"
#include "engine/candidates/design_context.h"
#include "engine/candidates/search_strictness.h"

namespace cytomarin {

// Every stretch of the region from the search's shortest length up to the chosen
// longest one, grouped by start and shortest first, is tested against the rules of
// runs, context, 3' end, hairpins and Tm gap; the accepted ones follow in that order, the
// self-complementary ones removed. A reverse region is written as the reverse primers
// read; their sites are looked up on the given strand.
std::vector<std::string> search_candidates(std::string_view region, Strand strand,
                                           SearchStrictness strictness,
                                           const DesignContext& context);

// The strict and the less strict forward and reverse searches.
std::vector<std::string> Forw_group1(std::string_view region, const DesignContext& context);
std::vector<std::string> Forw_group2(std::string_view region, const DesignContext& context);
std::vector<std::string> Reverse_group1(std::string_view region, const DesignContext& context);
std::vector<std::string> Reverse_group2(std::string_view region, const DesignContext& context);

}  // namespace cytomarin
