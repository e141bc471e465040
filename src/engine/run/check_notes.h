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

// What a check turns down: pairs, or the sets of methylation-specific pairs as a whole.
enum class CheckedUnit { Pair, MspSet };

// Where a check turned down every pair (or set) the filters left, the report says so in
// place of the line that would blame the filters, and a note tells it beside the output:
// one for each strand designed, the bottom one named.
inline std::string all_turned_down_line(std::size_t turned_down,
                                        CheckedUnit unit = CheckedUnit::Pair) {
    const std::string one = unit == CheckedUnit::Pair ? "pair" : "set";
    return std::string(unit == CheckedUnit::Pair ? "No primer pair" : "No MSP set") +
           " passed the specificity check: it turned down " +
           (turned_down == 1 ? "the one " + one
                             : "all " + std::to_string(turned_down) + " " + one + "s") +
           " with correct properties.";
}
inline std::string all_turned_down_note(std::size_t turned_down, DesignStrand strand,
                                        CheckedUnit unit = CheckedUnit::Pair) {
    const std::string one = unit == CheckedUnit::Pair ? "pair" : "set";
    return std::string(unit == CheckedUnit::Pair ? "no pair" : "no MSP set") +
           " passed the specificity check" +
           std::string(strand == DesignStrand::Bottom ? " on the bottom strand" : "") + " (" +
           std::to_string(turned_down) + " " + one + (turned_down == 1 ? "" : "s") +
           " turned down)";
}

}  // namespace cytomarin
