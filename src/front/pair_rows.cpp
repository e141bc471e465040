/*
 * Writes reported primer pairs for scripts, either as tab-separated rows under a header line or as
 * one JSON array streamed one element at a time. Both formats start from the same ordered JSON
 * object that pair_row builds for a pair. The TSV header is taken from the keys of such a row, and
 * each TSV line from its values in the same order. The constructor writes the header or the
 * opening bracket, add and add_explanations write elements, and end closes the array. first_
 * decides whether a comma precedes an element and how the closing bracket is laid out.
 */
#include "front/pair_rows.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "engine/setup/batch_records.h"
#include "engine/text/code_page.h"
#include "engine/text/number_format.h"
#include "front/explanations.h"
#include "front/pair_row.h"

namespace cytomarin::front {
namespace {

// The JSON row's keys, in order: the TSV header.
std::vector<std::string> column_names(RowColumns columns) {
    // Giving each optional column an empty value makes pair_row emit its key, so the header names
    // exactly the columns that rows with those parts will carry; only the keys of the row built
    // here are used.
    ReportedPair pair;
    if (columns.tm_ranges) pair.tm_forward_range = pair.tm_reverse_range = TmRange{};
    if (columns.structures) pair.structures = PairStructureEnergies{};
    if (columns.probe) pair.probe = Probe{};
    if (columns.msp) pair.msp = MspLabel{};
    if (columns.snps) pair.snps = VariantCounts{};
    const nlohmann::ordered_json row = pair_row(1, "", pair);
    std::vector<std::string> names;
    for (const auto& field : row.items())
        names.push_back(field.key());
    return names;
}

}  // namespace

PairRows::PairRows(std::ostream& out, Format format, RowColumns columns)
    : out_(out), format_(format) {
    if (format_ == Format::Json) {
        out_ << "[";
        return;
    }
    // Names are joined by single tabs, with no tab before the first or after the last.
    const std::vector<std::string> names = column_names(columns);
    for (std::size_t i = 0; i < names.size(); ++i)
        out_ << (i ? "\t" : "") << names[i];
    out_ << "\n";
}

void PairRows::end() {
    // With no element written the array closes right after its bracket as "[]"; otherwise the last
    // element's line is ended first.
    if (format_ == Format::Json) out_ << (first_ ? "]\n" : "\n]\n");
}

void PairRows::add_explanations(std::size_t record, std::string_view header,
                                const std::vector<DesignExplanation>& designs) {
    // TSV rows have no place for explanations, and an empty list writes no object in JSON either.
    if (format_ != Format::Json || designs.empty()) return;
    const nlohmann::ordered_json object = {{"record", record},
                                           {"header", cp1252_to_utf8(header_name(header))},
                                           {"explain", explanation_json(designs)}};
    write_json(object);
    // Flushed so that each record's output is complete before the next record arrives.
    out_.flush();
}

// Each element gets its own line, preceded by a comma from the second on, so the array stays valid
// JSON however many records come.
void PairRows::write_json(const nlohmann::ordered_json& object) {
    // A name that is no UTF-8 is written with replacement characters, not refused.
    out_ << (first_ ? "\n" : ",\n")
         << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    first_ = false;
}

void PairRows::add(std::size_t record, std::string_view header,
                   const std::vector<ReportedPair>& pairs) {
    for (const ReportedPair& pair : pairs) {
        const nlohmann::ordered_json row = pair_row(record, header, pair);
        if (format_ == Format::Json) {
            write_json(row);
            continue;
        }
        // The same fields as tab-separated text, the Tm in the general number format.
        const char* separator = "";
        for (const auto& field : row.items()) {
            out_ << separator;
            separator = "\t";
            const auto& value = field.value();
            // A null field, such as an unset optional column, still takes its place between tabs,
            // so values stay under their header names.
            if (value.is_null()) {
                // An empty column.
            } else if (value.is_string()) {
                // Strings are written raw, without the quotes and escapes that dump would add.
                out_ << value.get<std::string>();
            } else if (value.is_number_float()) {
                // Only floating-point values go through format_general; integers and booleans take
                // dump's form, so 3 prints as 3 and true as true.
                out_ << format_general(value.get<double>());
            } else {
                out_ << value.dump();
            }
        }
        out_ << '\n';
    }
    out_.flush();
}

}  // namespace cytomarin::front
