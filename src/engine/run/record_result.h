#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/design_explanation.h"
#include "engine/run/report_pair.h"
#include "engine/run/reports.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/genome_origin.h"
#include "engine/user_message.h"

namespace cytomarin {

// What one design did for one sequence: a pasted one (record 1, no header) or a record
// of a batch.
struct RecordResult {
    std::size_t number = 1;
    std::string header;  // as the reports show it, ">" included; empty for a pasted sequence
    // What the design showed, in order: for a pasted sequence every message from the
    // set-up to the run's end; a batch record only what its pair check said.
    std::vector<UserMessage> messages;
    std::vector<ReportedPair> pairs;
    // When the design explains itself: what each of its designs (a strand's regions or
    // one of its windows) tested and what each rule removed.
    std::vector<DesignExplanation> explanations;
    // A pasted sequence: both reports; a batch record: its text in the result files, in
    // the pieces it was written in (joined only when asked for).
    std::vector<Reports> texts;
    // What was designed: the sequence as given (a pasted one cut to its longest length),
    // the strands it was designed on, and where it lies on a reference.
    std::string text;
    std::vector<DesignStrand> strands;
    std::optional<GenomeOrigin> origin;

    Reports reports() const;
};

}  // namespace cytomarin
