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
    pending_.append(buffer, got);
    return true;
}

// Where the first header line at or after `from` (a line start or later) begins, reading
// as far as needed; npos when the text ends first.
std::size_t BatchRecordReader::next_header_line(std::size_t from) {
    std::size_t searched = from;
    for (;;) {
        if (from == 0 && !pending_.empty() && pending_.front() == '>') return 0;
        // A line break at the end of what was read may precede a ">" still to come.
        const auto at = pending_.find("\n>", searched == 0 ? 0 : searched - 1);
        if (at != std::string::npos) return at + 1;
        searched = std::max(pending_.size(), from);
        if (!read_more()) return std::string::npos;
    }
}

// The line break that ends the line going on at `from`, or npos at the end of the text.
std::size_t BatchRecordReader::line_end(std::size_t from) {
    std::size_t searched = from;
    for (;;) {
        const auto at = pending_.find('\n', searched);
        if (at != std::string::npos) return at;
        searched = pending_.size();
        if (!read_more()) return std::string::npos;
    }
}

// What stands before the first header line: a record when it holds a letter.
std::optional<BatchRecord> BatchRecordReader::leading_record() {
    // Each search may read more: the text's size is taken after it.
    const std::size_t found = next_header_line(0);
    const std::size_t first_header = std::min(found, pending_.size());
    const std::string_view leading = std::string_view(pending_).substr(0, first_header);
    std::optional<BatchRecord> record;
    if (std::any_of(leading.begin(), leading.end(), is_letter)) {
        record.emplace();
        record->body = leading;
    }
    pending_.erase(0, first_header);
    return record;
}

std::optional<BatchRecord> BatchRecordReader::next() {
    if (!started_) {
        started_ = true;
        if (auto leading = leading_record()) {
            // The leading record is the first one: every header line after it is upper-cased.
            header_given_ = true;
            return leading;
        }
    }
    // Here the text left begins with a header line, or has ended.
    if (pending_.empty() && !read_more()) return std::nullopt;

    const std::size_t line_break = line_end(0);
    const std::size_t header_end = std::min(line_break, pending_.size());
    BatchRecord record;
    record.header = pending_.substr(0, header_end);
    if (record.header.ends_with('\r')) record.header.pop_back();
    if (header_given_) record.header = to_upper(record.header);
    header_given_ = true;

    const std::size_t body_start = std::min(header_end + 1, pending_.size());
    const std::size_t next_header = next_header_line(body_start);
    const std::size_t body_end = std::min(next_header, pending_.size());
    record.body = pending_.substr(body_start, body_end - body_start);
    pending_.erase(0, body_end);
    return record;
}

std::size_t count_batch_records(TextSource& source) {
    std::size_t headers = 0;
    bool letter_before_header = false;
    bool at_line_start = true;
    char buffer[1 << 16];
    while (const std::size_t got = source.read(buffer, sizeof buffer)) {
        for (std::size_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (at_line_start && c == '>') ++headers;
            if (headers == 0 && is_letter(c)) letter_before_header = true;
            at_line_start = c == '\n';
        }
    }
    return headers + (letter_before_header ? 1 : 0);
}

bool holds_header_line(std::string_view text) {
    return text.starts_with('>') || text.find("\n>") != std::string_view::npos;
}

}  // namespace cytomarin
