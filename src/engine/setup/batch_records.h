#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/setup/design_strand.h"
#include "engine/setup/genome_origin.h"
#include "engine/setup/known_variants.h"
#include "engine/setup/search_regions.h"
#include "engine/setup/sequence_surroundings.h"
#include "engine/text/text_source.h"

namespace cytomarin {

struct BatchRecord {
    std::string header;  // the header line with its ">", without the line break
    std::string body;    // the lines after it, as typed
    // The strand the body is written on: the bottom one is the reverse complement of the
    // record as given.
    DesignStrand strand = DesignStrand::Top;
    // Genome targets: where the body lies on the reference, and the flanks that option A
    // takes as its regions when every amplicon is to cover the target.
    std::optional<GenomeOrigin> origin;
    std::optional<CoverTarget> cover;
    // The reference's bases just around the body, on the body's strand.
    Surroundings surroundings;
    // Genome targets with known variants: the common ones under the body, on its strand.
    std::vector<KnownVariant> variants;

    bool operator==(const BatchRecord&) const = default;
};

// Where a batch run's records come from, one at a time.
class RecordSource {
  public:
    virtual ~RecordSource() = default;
    // The next record, or nothing after the last.
    virtual std::optional<BatchRecord> next() = 0;
};

// Cuts a loaded multi-record text (line breaks as CR LF) into records. A record is a
// header line, one that begins with ">", and the lines after it up to the next header
// line; a ">" anywhere else is an ordinary character. Text before the first header line
// that holds a letter is a record of its own with an empty header; without a letter
// (blank lines, say) it is ignored. The first record's header line keeps its letters as
// typed, later ones come upper-cased, as the batch runs have always shown them. The text is read
// piece by piece, so that only one record at a time is held.
class BatchRecordReader : public RecordSource {
  public:
    explicit BatchRecordReader(std::string batch_text);
    explicit BatchRecordReader(TextSource& source);
    // The reader's own source points into its own text.
    BatchRecordReader(BatchRecordReader&&) = delete;
    BatchRecordReader& operator=(BatchRecordReader&&) = delete;

    std::optional<BatchRecord> next() override;

  private:
    bool read_more();
    std::size_t next_header_line(std::size_t from);
    std::size_t line_end(std::size_t from);
    std::optional<BatchRecord> leading_record();

    std::string own_text_;
    std::unique_ptr<StringSource> own_source_;
    TextSource& source_;
    std::string pending_;  // read and not yet handed out; begins at a line start
    bool at_end_ = false;
    bool started_ = false;
    bool header_given_ = false;
};

// The number of records the reader cuts from a text, counted in one pass that holds no
// record.
std::size_t count_batch_records(TextSource& source);

// A header line as people name the record: without its ">".
inline std::string_view header_name(std::string_view header) {
    return header.starts_with('>') ? header.substr(1) : header;
}

// A header line (one that begins with ">") makes a text a multi-record one.
bool holds_header_line(std::string_view text);

}  // namespace cytomarin
