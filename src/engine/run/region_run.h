#pragma once

#include <string>
#include <string_view>

#include "engine/candidates/design_context.h"
#include "engine/run/record_pipeline.h"
#include "engine/run/reports.h"
#include "engine/run/result_sink.h"
#include "engine/run/run_observer.h"
#include "engine/run/run_outcome.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {

// The four position boxes of option A, as typed.
struct RegionBounds {
    std::string forward_from;
    std::string forward_to;
    std::string reverse_from;
    std::string reverse_to;

    bool operator==(const RegionBounds&) const = default;
};

// Appends the variant heading and an empty line to both reports: how every run starts.
void append_run_heading(TDesignVariant variant, Reports& reports);

// Option A on the one sequence of the window, with the regions that "Confirm regions for
// primers" cut. Candidates strictly, then less strictly; pairs; the complementarity
// filter; the first one to five pairs reported. Messages go to `observer` unless the
// start is quiet.
RunOutcome run_region_single(const DesignContext& context, std::string_view forward_region,
                             std::string_view reverse_region, const RegionBounds& bounds,
                             Reports& reports, RunObserver& observer);

// Option A on every record of a loaded text, with the same bounds for each; every record's
// reports go to `sink` and are emptied. The lines of a last record that was not written
// stay in `reports`. Shows no message.
// Records are designed on `jobs` threads at once; the output is that of one thread.
void run_region_batch(TDesignVariant variant, const TDesignSettings& settings,
                      const TReactionConditions& conditions, BatchRecordReader& records,
                      const RegionBounds& bounds, std::size_t jobs, Reports& reports,
                      ResultSink& sink, RunObserver& observer);

// Shared by the batch runs of both options.
inline constexpr std::string_view kRecordHeaderLabel = "SEQUENCE NUMBER ";
void append_record_header(std::size_t number, std::string_view header, Reports& reports);
// The start of every batch record: its header lines, then its cleaned body, or nothing
// when the body is shorter than `shortest` (`too_short_line` then waits in the reports).
std::optional<CleanedText> begin_record(std::size_t number, const BatchRecord& record,
                                        std::size_t shortest, std::string_view too_short_line,
                                        RecordOutput& output, Reports& reports);
bool searches_allowed(const TReactionConditions& conditions);

}  // namespace cytomarin
