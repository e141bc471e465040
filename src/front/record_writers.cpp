/*
 * Implements the outputs that a design run feeds record by record, and the collection that drives
 * them. Each writer takes one RecordResult per record and is ended once. The text writers go
 * through TextDestination, which opens a file up front or uses standard output, and checks after
 * every record that its bytes arrived. RecordWriters passes each record to every writer in turn,
 * renumbering it when the run's numbering does not start at 1. It ends every writer even when one
 * fails, then rethrows the first failure.
 */
#include "front/record_writers.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/action_error.h"
#include "engine/run/design_explanation.h"
#include "engine/setup/batch_records.h"
#include "engine/text/code_page.h"
#include "front/map_outputs.h"
#include "front/pair_bed.h"
#include "front/pair_rows.h"
#include "front/standard_output.h"

namespace cytomarin::front {
namespace {

// Standard output or a file, made when the writer is, and checked after each write: a
// full disk stops the run at the record it could not write, and is told once.
class TextDestination {
  public:
    // A Destination without a value means standard output. A file is truncated here, so a path
    // that cannot be opened stops the run before any record.
    explicit TextDestination(const Destination& to) : path_(to) {
        if (to_standard_output()) return;
        file_.open(*path_, std::ios::binary | std::ios::trunc);
        if (!file_) fail();
    }
    std::ostream& stream() { return to_standard_output() ? std::cout : file_; }
    void check() { settle(false); }
    void close() { settle(true); }

  private:
    bool to_standard_output() const { return !path_; }
    [[noreturn]] void fail() const {
        throw ActionError("cannot write '" + *path_ + "': " + std::strerror(errno));
    }
    // What was written reaches the destination, or the action stops; after a failure
    // nothing more is tried.
    void settle(bool closing) {
        // After a settle has thrown, later calls return at once, so closing after a failed check
        // raises no second error.
        if (failed_) return;
        // Set before the attempt so that if flush_standard_output or fail throws, the flag stays
        // set.
        failed_ = true;  // until the write is known to have gone through
        if (to_standard_output()) {
            flush_standard_output();
        } else {
            if (closing) {
                file_.close();
            } else {
                file_.flush();
            }
            // The stream state after the flush or close shows whether any write since the last
            // check failed.
            if (!file_) fail();
        }
        failed_ = false;
    }

    Destination path_;
    std::ofstream file_;
    bool failed_ = false;
};

// The rows' heading (or the JSON array's bracket) comes with the first record, or at the
// end of a run that went to its end without one: a batch refused at its start prints none.
class RowsWriter : public RecordWriter {
  public:
    RowsWriter(const Destination& to, RowFormat format, RowColumns columns)
        : out_(to), format_(format), columns_(columns) {}
    void record(const RecordResult& record) override {
        // The heading or bracket is written with the first record rather than at construction.
        begin();
        rows_->add(record.number, record.header, record.pairs);
        rows_->add_explanations(record.number, record.header, record.explanations);
        out_.check();
    }
    void end(bool whole) override {
        // A whole run without records still gets its heading or "[]"; a run stopped early before
        // any record writes neither.
        if (whole) begin();
        if (rows_) rows_->end();
        // Closed in every case, so that the file made at construction is flushed and checked.
        out_.close();
    }

  private:
    void begin() {
        if (!rows_) {
            // The PairRows constructor writes the heading or "[" to the stream at once.
            rows_.emplace(
                out_.stream(),
                format_ == RowFormat::Json ? PairRows::Format::Json : PairRows::Format::Tsv,
                columns_);
        }
    }

    TextDestination out_;
    RowFormat format_;
    RowColumns columns_;
    std::optional<PairRows> rows_;
};

// Text each record adds on its own, as BED lines or FASTA of amplicons.
class LinesWriter : public RecordWriter {
  public:
    using Lines = void (*)(std::ostream&, std::string_view, const std::vector<ReportedPair>&);
    // Lines is a plain function pointer; the BED and amplicon writers differ only in the function
    // given.
    LinesWriter(const Destination& to, Lines lines) : out_(to), lines_(lines) {}
    void record(const RecordResult& record) override {
        lines_(out_.stream(), record.header, record.pairs);
        out_.check();
    }
    // Nothing is written at the end; closing flushes and checks the file.
    void end(bool) override { out_.close(); }

  private:
    TextDestination out_;
    Lines lines_;
};

// The sheet's heading comes as the rows' does: with the first record, or at the end of a
// run that went to its end without one.
class OrderSheetWriter : public RecordWriter {
  public:
    OrderSheetWriter(const Destination& to, AdapterTails tails, WellFill fill)
        : out_(to), sheet_(std::move(tails), fill) {}
    void record(const RecordResult& record) override {
        begin();
        // Each pair's text is written as add_pair returns it, then the whole record is checked at
        // once.
        for (const ReportedPair& pair : record.pairs)
            out_.stream() << sheet_.add_pair(record.header, pair);
        out_.check();
    }
    void end(bool whole) override {
        if (whole) begin();
        out_.close();
    }

  private:
    void begin() {
        if (begun_) return;
        // Written once, before the first pair, or at a whole run's end when no record came.
        out_.stream() << OrderSheet::heading();
        begun_ = true;
    }

    TextDestination out_;
    OrderSheet sheet_;
    bool begun_ = false;
};

class ExplanationWriter : public RecordWriter {
  public:
    explicit ExplanationWriter(std::ostream& out) : out_(out) {}
    void record(const RecordResult& record) override {
        // For record 3 the name is "record 3", followed by a space and the header name when that
        // name is not empty.
        std::string record_name = "record " + std::to_string(record.number);
        if (const std::string_view name = header_name(record.header); !name.empty())
            record_name += " " + cp1252_to_utf8(name);
        for (const DesignExplanation& design : record.explanations) {
            for (const std::string& line : explanation_lines(design))
                out_ << "explain: " << record_name << ", " << line << '\n';
        }
        // Flushed per record, so explanation lines appear while later records are still being
        // designed.
        out_.flush();
    }
    void end(bool) override {}

  private:
    std::ostream& out_;
};

class MapFolderWriter : public RecordWriter {
  public:
    MapFolderWriter(const std::filesystem::path& directory, TDesignVariant variant)
        : directory_(directory), variant_(variant) {
        // The folder is made in the constructor, so a folder that cannot be made stops the run
        // before the first record.
        make_map_folder(directory_);
    }
    void record(const RecordResult& record) override {
        write_map_file(directory_, variant_, record);
    }
    void end(bool) override {}

  private:
    std::filesystem::path directory_;
    TDesignVariant variant_;
};

class HtmlPageWriter : public RecordWriter {
  public:
    HtmlPageWriter(const std::filesystem::path& path, TDesignVariant variant)
        : page_(path, variant) {}
    void record(const RecordResult& record) override { page_.add(record); }
    void end(bool) override { page_.finish(); }

  private:
    HtmlPage page_;
};

}  // namespace

std::unique_ptr<RecordWriter> rows_writer(const Destination& to, RowFormat format,
                                          RowColumns columns) {
    return std::make_unique<RowsWriter>(to, format, columns);
}

std::unique_ptr<RecordWriter> bed_writer(const Destination& to) {
    return std::make_unique<LinesWriter>(to, write_bed_lines);
}

std::unique_ptr<RecordWriter> order_sheet_writer(const Destination& to, AdapterTails tails,
                                                 WellFill fill) {
    return std::make_unique<OrderSheetWriter>(to, std::move(tails), fill);
}

std::unique_ptr<RecordWriter> explanation_writer(std::ostream& out) {
    return std::make_unique<ExplanationWriter>(out);
}

std::unique_ptr<RecordWriter> amplicons_writer(const Destination& to) {
    return std::make_unique<LinesWriter>(to, write_amplicons);
}

std::unique_ptr<RecordWriter> map_folder_writer(const std::filesystem::path& directory,
                                                TDesignVariant variant) {
    return std::make_unique<MapFolderWriter>(directory, variant);
}

std::unique_ptr<RecordWriter> html_page_writer(const std::filesystem::path& path,
                                               TDesignVariant variant) {
    return std::make_unique<HtmlPageWriter>(path, variant);
}

void RecordWriters::record(const RecordResult& record) {
    std::optional<RecordResult> renumbered;
    // With first_record 1, records pass unchanged and uncopied. With first_record 101, record 1
    // becomes 101 and record 2 becomes 102.
    if (first_record_ != 1) {
        renumbered = record;
        renumbered->number += first_record_ - 1;
    }
    for (const auto& writer : writers_)
        writer->record(renumbered ? *renumbered : record);
}

void RecordWriters::end(bool whole) {
    // Only ActionError is collected; any other exception leaves the loop at once, and the
    // remaining writers are not ended.
    std::exception_ptr first_failure;
    for (const auto& writer : writers_) {
        try {
            writer->end(whole);
        } catch (const ActionError&) {
            if (!first_failure) first_failure = std::current_exception();
        }
    }
    // Only the first ActionError is rethrown; later ones are dropped.
    if (first_failure) std::rethrow_exception(first_failure);
}

}  // namespace cytomarin::front
