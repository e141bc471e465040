#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/candidates/candidate_site.h"
#include "engine/candidates/design_context.h"
#include "engine/run/reports.h"
#include "engine/run/run_observer.h"

namespace cytomarin {

// The candidates of one side of a run: the strict search first; when it finds nothing,
// the notice (unless the start is quiet or `observer` is null), the less strict search
// with its line in the reports, and the not-suitable line if that finds nothing either.
std::vector<std::string> find_side_candidates(std::string_view region, Strand strand,
                                              const DesignContext& context, Reports& reports,
                                              RunObserver* observer);

}  // namespace cytomarin
