#include "engine/setup/batch_records.h"

#include <algorithm>

#include "engine/text/letter_case.h"

namespace cytomarin {

BatchRecordReader::BatchRecordReader(std::string_view batch_text)
    : working_copy_(batch_text),
      count_(static_cast<std::size_t>(std::count(batch_text.begin(), batch_text.end(), '>'))) {}

BatchRecord BatchRecordReader::next() {
    BatchRecord record;
    const auto line_end = working_copy_.find("\r\n");
    if (line_end == std::string::npos) {
        record.header = std::move(working_copy_);
        working_copy_.clear();
    } else {
        record.header = working_copy_.substr(0, line_end);
        working_copy_.erase(0, line_end + 2);
    }
    std::string rest = to_upper(working_copy_);
    const auto next_header = rest.find('>');
    if (next_header == std::string::npos) {
        record.body = std::move(rest);
        working_copy_.clear();
        return record;
    }
    // A ">" among the first two characters leaves the body the whole text: the record's
    // own line was empty.
    record.body = next_header >= 2 ? rest.substr(0, next_header) : rest;
    working_copy_ = rest.substr(next_header);
    return record;
}

}  // namespace cytomarin
