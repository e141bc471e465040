#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/run/record_result.h"
#include "engine/run/reports.h"
#include "engine/run/run_outcome.h"
#include "engine/user_message.h"

namespace cytomarin {

// What a design did.
struct DesignResult {
    // A pasted sequence: its one record; records: each, in order, when the request keeps
    // them.
    std::vector<RecordResult> records;
    // Every message shown, from the set-up to the end, in order.
    std::vector<UserMessage> messages;
    // Both reports as they stand at the end; for records, the text that no
    // record wrote to the result files (the heading, and a short last record).
    Reports reports;
    // Records: the short and the long result file.
    std::vector<std::filesystem::path> result_files;
    // The message that ended the design before its end: a text without bases refused, or
    // an error. Its set-up or run did not complete.
    std::optional<UserMessage> failure;
    // An error stopped the design where it stood; what it wrote before stays.
    bool stopped = false;
    // A pasted sequence set up already by a person: what its run found besides the pairs
    // (they are its record's), when the run ended.
    std::optional<RunOutcome> outcome;
};

}  // namespace cytomarin
