#pragma once

#include <string>
#include <vector>

#include "engine/run/record_pipeline.h"
#include "engine/run/run_observer.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/design_strand.h"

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

// Where a check turned down every pair the filters left, the report says so in place of
// the line that would blame the filters, and a note tells it beside the output: one for
// each strand designed, the bottom one named.
inline std::string all_turned_down_line(std::size_t turned_down) {
    return "No primer pair passed the specificity check: it turned down " +
           (turned_down == 1 ? std::string("the one pair")
                             : "all " + std::to_string(turned_down) + " pairs") +
           " with correct properties.";
}
inline std::string all_turned_down_note(std::size_t turned_down, DesignStrand strand) {
    return "no pair passed the specificity check" +
           std::string(strand == DesignStrand::Bottom ? " on the bottom strand" : "") + " (" +
           std::to_string(turned_down) + (turned_down == 1 ? " pair" : " pairs") + " turned down)";
}

}  // namespace cytomarin
