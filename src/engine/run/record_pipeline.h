#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/run/design_explanation.h"
#include "engine/run/pair_check.h"
#include "engine/run/report_pair.h"
#include "engine/run/reports.h"
#include "engine/run/result_sink.h"
#include "engine/run/run_observer.h"
#include "engine/setup/batch_records.h"

namespace cytomarin {

// One record's share of a batch run's reports: pieces of text in order, each either
// written to the result files at once (with whatever the reports held before it) or kept
// for the next write, as a record too short for the run is.
struct RecordOutput {
    struct Piece {
        Reports text;
        bool written = false;
    };
    std::vector<Piece> pieces;
    std::string header;  // as the reports show it
    std::vector<ReportedPair> reported;
    // When the design explains itself: what each of its designs removed.
    std::vector<DesignExplanation> explanations;
    // What the record's design tells the person, shown when the record is written; the
    // same message once.
    std::vector<UserMessage> messages;
    void tell_once(const UserMessage& message) { add_once(messages, message); }
    // The record as given, the strands designed and its place on a reference.
    std::string text;
    std::vector<DesignStrand> strands;
    std::optional<GenomeOrigin> origin;
};

// Designs one record, given its 1-based number.
using RecordDesigner = std::function<RecordOutput(std::size_t number, const BatchRecord&)>;

// Designs the records one after the other, or on `jobs` threads at once, and writes
// their output in record order: the result files are byte for byte those of the plain
// sequential run. A failure on a record (or in reading or writing) stops the run with its
// error once every record before it is written. `reports` holds the text not yet written,
// before the run and after it. Only a few records are held at a time, however many come.
// With a pair check, as many records as it asks for are designed at once, `jobs` of them
// working while the others wait for their lookups.
void run_records(RecordSource& records, const RecordDesigner& design, std::size_t jobs,
                 Reports& reports, ResultSink& sink, RunObserver& observer,
                 PairCheck* check = nullptr);

}  // namespace cytomarin
