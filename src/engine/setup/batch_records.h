#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_source.h"

namespace cytomarin {

struct BatchRecord {
    std::string header;  // the first line, with its ">"
    std::string body;    // upper case, up to the next ">"

    bool operator==(const BatchRecord&) const = default;
};

// Cuts a loaded multi-record text (line breaks as CR LF) into records as the batch runs
// do. There are as many records as ">" characters. Each record's header is the first line
// of what is left (as typed for the first record, in upper case for the later ones); its
// body runs up to the next ">" when that stands at the third character or later, and
// takes all that is left otherwise. The text is read piece by piece, so that only one
// record at a time is held.
class BatchRecordReader {
  public:
    explicit BatchRecordReader(std::string batch_text);
    explicit BatchRecordReader(TextSource& source);
    // The reader's own source points into its own text.
    BatchRecordReader(BatchRecordReader&&) = delete;
    BatchRecordReader& operator=(BatchRecordReader&&) = delete;

    // The next record, or nothing after the last.
    std::optional<BatchRecord> next();

  private:
    bool read_more();

    std::string own_text_;
    std::unique_ptr<StringSource> own_source_;
    TextSource& source_;
    std::string working_copy_;  // what is left of the text, as far as it has been read
    bool at_end_ = false;
    std::size_t headers_seen_ = 0;  // the ">" read so far
    std::size_t given_ = 0;
};

}  // namespace cytomarin
