#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/design_explanation.h"
#include "engine/run/report_pair.h"
#include "front/pair_row.h"

namespace cytomarin::front {

// The reported pairs as rows for scripts: tab-separated values with a header line, or
// one JSON array of objects with the same keys. Rows are written as the records come.
class PairRows {
  public:
    enum class Format { Tsv, Json };
    PairRows(std::ostream& out, Format format, RowColumns columns = {});

    // `header` as the report shows it (its ">" dropped here); record 1 and an empty
    // header in paste mode.
    void add(std::size_t record, std::string_view header, const std::vector<ReportedPair>& pairs);
    // In JSON, after the record's rows, an object with its number, its header and an
    // `explain` array with its designs' explanations; nothing in TSV, whose rows stay
    // rows.
    void add_explanations(std::size_t record, std::string_view header,
                          const std::vector<DesignExplanation>& designs);
    // After the last row: closes the JSON array.
    void end();

  private:
    void write_json(const nlohmann::ordered_json& object);

    std::ostream& out_;
    Format format_;
    bool first_ = true;
};

}  // namespace cytomarin::front
