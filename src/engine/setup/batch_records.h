#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
// takes all that is left otherwise.
class BatchRecordReader {
  public:
    explicit BatchRecordReader(std::string_view batch_text);

    std::size_t record_count() const { return count_; }
    // The next record; past the last one, empty records.
    BatchRecord next();

  private:
    std::string working_copy_;
    std::size_t count_;
};

}  // namespace cytomarin
