#include "engine/setup/batch_records.h"

#include <algorithm>

#include "engine/text/letter_case.h"

namespace cytomarin {

BatchRecordReader::BatchRecordReader(std::string batch_text)
    : own_text_(std::move(batch_text)),
      own_source_(std::make_unique<StringSource>(own_text_)),
      source_(*own_source_) {}

BatchRecordReader::BatchRecordReader(TextSource& source) : source_(source) {}

bool BatchRecordReader::read_more() {
    if (at_end_) return false;
    char buffer[1 << 16];
    const std::size_t got = source_.read(buffer, sizeof buffer);
    if (got == 0) {
        at_end_ = true;
        return false;
    }
    // Everything after the first record's header line is read in upper case.
    std::string piece(buffer, got);
    headers_seen_ += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '>'));
    if (given_ > 0) piece = to_upper(piece);
    working_copy_ += piece;
    return true;
}

std::optional<BatchRecord> BatchRecordReader::next() {
    // There are as many records as ">" in the whole text.
    while (given_ >= headers_seen_ && read_more()) {
    }
    if (given_ >= headers_seen_) return std::nullopt;

    BatchRecord record;
    auto line_end = working_copy_.find("\r\n");
    while (line_end == std::string::npos && read_more())
        line_end = working_copy_.find("\r\n");
    if (line_end == std::string::npos) {
        record.header = std::move(working_copy_);
        working_copy_.clear();
    } else {
        record.header = working_copy_.substr(0, line_end);
        working_copy_.erase(0, line_end + 2);
    }
    if (given_++ == 0) working_copy_ = to_upper(working_copy_);

    auto next_header = working_copy_.find('>');
    while (next_header == std::string::npos && read_more())
        next_header = working_copy_.find('>');
    if (next_header == std::string::npos) {
        record.body = std::move(working_copy_);
        working_copy_.clear();
        return record;
    }
    if (next_header >= 2) {
        record.body = working_copy_.substr(0, next_header);
        working_copy_.erase(0, next_header);
        return record;
    }
    // A ">" among the first two characters leaves the body all the rest of the text: the
    // record's own lines were empty.
    while (read_more()) {
    }
    record.body = working_copy_;
    working_copy_.erase(0, next_header);
    return record;
}

}  // namespace cytomarin
