#include "engine/run/batch_run.h"

#include <string>

namespace cytomarin {

void run_batch_records(const BatchContext& batch, BatchRecordReader& records,
                       const RecordDesigner& design) {
    run_records(records, design, batch.jobs, batch.reports, batch.sink, batch.observer);
}

void append_record_header(std::size_t number, std::string_view header, Reports& reports) {
    reports.both("");
    reports.both(std::string(kRecordHeaderLabel) + std::to_string(number));
    reports.both(header);
}

std::optional<CleanedText> begin_record(std::size_t number, const BatchRecord& record,
                                        std::size_t shortest, std::string_view too_short_line,
                                        RecordOutput& output, Reports& reports) {
    output.header = record.header;
    append_record_header(number, record.header, reports);
    CleanedText cleaned = clean_with_gaps(record.body);
    if (cleaned.sequence.size() >= shortest) return cleaned;
    reports.both_raw(kLineEnd);
    reports.both_raw(too_short_line);
    output.pieces.push_back({std::move(reports), false});
    return std::nullopt;
}

}  // namespace cytomarin
