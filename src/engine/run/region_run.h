#pragma once

#include <string>
#include <string_view>

#include "engine/candidates/design_context.h"
#include "engine/run/batch_run.h"
#include "engine/run/reports.h"
#include "engine/run/run_observer.h"
#include "engine/run/run_outcome.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/search_regions.h"

namespace cytomarin {

// Appends the variant heading and an empty line to both reports: how every run starts.
void append_run_heading(TDesignVariant variant, Reports& reports);

// Option A on one pasted sequence, with the regions its set-up cut. Candidates strictly, then less
// strictly; pairs; the complementarity filter; the first one to five pairs reported. Messages go to
// `observer` unless the start is quiet.
RunOutcome run_region_single(const DesignContext& context, std::string_view forward_region,
                             std::string_view reverse_region, const RegionBounds& bounds,
                             Reports& reports, RunObserver& observer);

// Option A on every record of a loaded text, with the same bounds for each; every record's
// reports go to the batch's sink and are emptied. The lines of a last record that was not
// written stay in the batch's reports. Shows no message.
void run_region_batch(const BatchContext& batch, RecordSource& records, const RegionBounds& bounds);

}  // namespace cytomarin
