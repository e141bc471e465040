#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/panel/adapter_tails.h"
#include "engine/panel/order_sheet.h"
#include "engine/run/record_result.h"
#include "engine/setup/design_variant.h"
#include "front/pair_row.h"

namespace cytomarin::front {

// One output of a design beside its reports. A writer is made before the first record is
// designed, and its destination opened or created then, so that a run that cannot write
// it stops before it begins; it takes every record as it is designed, in record order,
// each reaching its destination before the next is designed; and it is ended once.
class RecordWriter {
  public:
    virtual ~RecordWriter() = default;
    virtual void record(const RecordResult& record) = 0;
    // After the last record; `whole` when the run went to its end.
    virtual void end(bool whole) = 0;
};

// Where text goes: a file, or standard output when none is named.
using Destination = std::optional<std::string>;
inline const Destination kStandardOutput = std::nullopt;

// The rows, the BED lines and the amplicons.
enum class RowFormat { Tsv, Json };
std::unique_ptr<RecordWriter> rows_writer(const Destination& to, RowFormat format,
                                          RowColumns columns = {});
std::unique_ptr<RecordWriter> bed_writer(const Destination& to);
// Each record's explanation lines, as they come (standard error, where a person reads them
// beside the messages).
std::unique_ptr<RecordWriter> explanation_writer(std::ostream& out);
std::unique_ptr<RecordWriter> amplicons_writer(const Destination& to);
// The plate order sheet of every reported pair's two oligos, tails on their 5' ends.
std::unique_ptr<RecordWriter> order_sheet_writer(const Destination& to, AdapterTails tails,
                                                 WellFill fill);
// Pictures: an SVG map per record into a folder (NNNN.svg), and one page of them all.
std::unique_ptr<RecordWriter> map_folder_writer(const std::filesystem::path& directory,
                                                TDesignVariant variant);
std::unique_ptr<RecordWriter> html_page_writer(const std::filesystem::path& path,
                                               TDesignVariant variant);

// Every output of a run, its records numbered from `first_record` (rows, map files, page
// sections), so that the chunks of one panel gather without renumbering.
class RecordWriters {
  public:
    explicit RecordWriters(std::size_t first_record = 1) : first_record_(first_record) {}
    void add(std::unique_ptr<RecordWriter> writer) { writers_.push_back(std::move(writer)); }
    bool empty() const { return writers_.empty(); }
    void record(const RecordResult& record);
    // Ends every writer, even after one failed to end; then the first failure stops the
    // action.
    void end(bool whole);

  private:
    std::size_t first_record_;
    std::vector<std::unique_ptr<RecordWriter>> writers_;
};

}  // namespace cytomarin::front
