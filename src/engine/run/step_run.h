#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/candidates/design_context.h"
#include "engine/run/batch_run.h"
#include "engine/run/reports.h"
#include "engine/run/run_kind.h"
#include "engine/run/run_observer.h"
#include "engine/run/run_outcome.h"
#include "engine/setup/batch_records.h"

namespace cytomarin {

// The step-by-step search walks windows of 450 bases moved by 150: window k starts at
// base 150k - 149 and ends at base 150k + 300. Its forward region is its bases 1 to 150,
// its reverse region its bases 300 to 449, one short of its end, as the search has always
// cut it.
inline constexpr std::size_t kWindowStep = 150;
inline constexpr std::size_t kWindowLength = 450;
inline constexpr std::size_t kRegionLength = kWindowStep;
inline constexpr std::size_t kReverseRegionOffset = kWindowLength - kWindowStep - 1;
inline constexpr std::size_t kShortestStepSequence = kWindowLength;

// First and last base (1-based) of window k.
inline std::size_t window_start(std::size_t k) {
    return kWindowStep * (k - 1) + 1;
}
inline std::size_t window_end(std::size_t k) {
    return window_start(k) + kWindowLength - 1;
}

// The windows of a sequence of `length` bases: a single run takes the whole quotient,
// a batch run rounds it half down.
std::size_t window_count(std::size_t length, RunMode mode);

// The bounds of window k's search regions (1-based, as cut_region reads them).
struct WindowBounds {
    long forward_from;
    long forward_to;
    long reverse_from;
    long reverse_to;
};
WindowBounds window_bounds(std::size_t length, std::size_t k, RunMode mode);

// The forward and reverse search regions of window k (1-based).
struct WindowRegions {
    std::string forward;
    std::string reverse;
};
WindowRegions window_regions(std::string_view converted, std::size_t k, RunMode mode);

// Option B on one pasted sequence: every step window searched and paired as in
// option A; its first surviving pair reported, numbered with the window.
RunOutcome run_step_single(const DesignContext& context, Reports& reports, RunObserver& observer);

// Option B on every record of a loaded text; the reports go to the batch's sink after
// every window.
void run_step_batch(const BatchContext& batch, RecordSource& records);

}  // namespace cytomarin
