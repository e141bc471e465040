#pragma once

#include <string>
#include <vector>

#include "engine/run/record_pipeline.h"
#include "engine/run/run_observer.h"

namespace cytomarin {

// What a pair check said about the pairs it turned down: told at once in a single run,
// kept for the record's turn in a batch run.
inline void tell_notes(const std::vector<std::string>& notes, RunObserver& observer) {
    for (const std::string& note : notes)
        observer.show_message({MessageKind::Information, note});
}
inline void keep_notes(const std::vector<std::string>& notes, RecordOutput& output) {
    for (const std::string& note : notes)
        output.tell_once({MessageKind::Information, note});
}

}  // namespace cytomarin
