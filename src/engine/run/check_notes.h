#pragma once

#include <string>
#include <vector>

#include "engine/run/record_pipeline.h"
#include "engine/run/run_observer.h"
#include "engine/setup/batch_records.h"

namespace cytomarin {

// What a pair check said about the pairs it turned down: told at once in a single run,
// kept for the record's turn in a batch run.
inline void tell_notes(const std::vector<std::string>& notes, RunObserver& observer) {
    for (const std::string& note : notes)
        observer.show_message({MessageKind::Information, note});
}
// A batch's note names its record (or genome target), which the reader cannot tell from
// the primers.
inline void keep_notes(const std::vector<std::string>& notes, RecordOutput& output) {
    const std::string_view record = header_name(output.header);
    for (const std::string& note : notes) {
        output.tell_once(
            {MessageKind::Information, record.empty() ? note : std::string(record) + ": " + note});
    }
}

}  // namespace cytomarin
