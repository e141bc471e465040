#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/run/record_pipeline.h"
#include "engine/run/reports.h"
#include "engine/run/result_sink.h"
#include "engine/run/run_observer.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/design_settings.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/design_variant.h"
#include "engine/setup/sequence_cleaning.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {

// What a batch run of either option reads, and where its output goes.
struct BatchContext {
    TDesignVariant variant;
    const TDesignSettings& settings;
    const TReactionConditions& conditions;
    Reports& reports;  // the text not yet written, before the run and after it
    ResultSink& sink;
    RunObserver& observer;
    // Records designed at once; the output is that of one.
    std::size_t jobs = 1;
    // The strands every record is designed on, the top first.
    StrandChoice strands = StrandChoice::Top;
    // Checks every pair before it is reported; none: no check.
    PairCheck* check = nullptr;
    // Known variants were looked up for the records: each pair counts those it meets.
    bool count_variants = false;
};

// Designs every record with `design` on the batch's strands and writes the output in
// record order; the reported pairs learn their strand and where they lie on the record's
// top strand (or the reference).
void run_batch_records(const BatchContext& batch, RecordSource& records,
                       const RecordDesigner& design);

inline constexpr std::string_view kRecordHeaderLabel = "SEQUENCE NUMBER ";
// "SEQUENCE NUMBER 3", or "SEQUENCE NUMBER 3 (bottom strand)", then the header line.
void append_record_header(std::size_t number, std::string_view header, DesignStrand strand,
                          Reports& reports);

// The start of every batch record: its header lines, then its cleaned body, or nothing
// when the body is shorter than `shortest` (`too_short_line` then waits in the reports).
std::optional<CleanedText> begin_record(std::size_t number, const BatchRecord& record,
                                        std::size_t shortest, std::string_view too_short_line,
                                        RecordOutput& output, Reports& reports);

}  // namespace cytomarin
