/*
 * Reads back the tab-separated rows of a genome-mode design and turns them into pairs for pooling.
 * The heading line is kept as it was and mapped from column name to position. Each later non-empty
 * line must have as many fields as the heading, a chromosome, whole-number coordinates and both
 * primers. For each accepted line a name, a pair and the raw line are appended, so the three
 * vectors stay index-aligned. A bad line throws an ActionError naming the source and the line
 * number.
 */
#include "front/panel_rows.h"

#include <istream>
#include <map>
#include <optional>

#include "engine/action_error.h"
#include "engine/panel/order_sheet.h"

namespace cytomarin::front {
namespace {

std::vector<std::string> fields_of(const std::string& line) {
    // Starting with one field means an empty line gives one empty field, "a\t\tb" gives "a", ""
    // and "b", and a trailing tab gives a final empty field.
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\t') {
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    return fields;
}

std::size_t whole_number(const std::string& text, const std::string& where) {
    // Only ASCII digits pass, so "-1", " 5", "1.0" and "" are refused before stoull sees them.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        throw ActionError(where + "'" + text + "' is not a whole number");
    return std::stoull(text);
}

}  // namespace

std::string panel_pair_name(const std::string& header, const std::string& strand, int block,
                            const std::string& assay, int set) {
    std::optional<MspLabel> label;
    if (!assay.empty()) {
        // Any assay other than "msp-u", such as "msp-m", is taken as methylated.
        label = MspLabel{assay == "msp-u" ? MspForm::Unmethylated : MspForm::Methylated, set, {}};
    }
    // The ">" is put back because pair_stem takes the header as the report shows it. Any strand
    // other than "-" counts as Top.
    return pair_stem(">" + header, strand == "-" ? DesignStrand::Bottom : DesignStrand::Top, block,
                     label);
}

PanelRows read_panel_rows(std::istream& in, const std::string& source) {
    PanelRows rows;
    std::string line;
    const auto next_line = [&] {
        if (!std::getline(in, line)) return false;
        // A file with CRLF line ends reads like one with LF.
        if (line.ends_with('\r')) line.pop_back();
        return true;
    };
    if (!next_line()) throw ActionError(source + ": no rows, not even a heading");
    rows.heading = line;
    std::map<std::string, std::size_t> column;
    const std::vector<std::string> names = fields_of(line);
    // emplace keeps the first position of a column name that appears twice.
    for (std::size_t k = 0; k < names.size(); ++k)
        column.emplace(names[k], k);
    for (const char* needed : {"header", "block", "forward", "reverse", "strand", "chrom",
                               "genome_start", "genome_end"}) {
        if (!column.contains(needed)) {
            throw ActionError(source + ": the rows have no column '" + needed +
                              "'; pooling reads the rows of 'design --format tsv' in genome "
                              "mode");
        }
    }
    // MSP names are used only when both columns exist; otherwise every pair is named without a
    // label.
    const bool msp = column.contains("assay") && column.contains("set");
    for (std::size_t number = 2; next_line(); ++number) {
        if (line.empty()) continue;
        const std::string where = source + ", line " + std::to_string(number) + ": ";
        const std::vector<std::string> fields = fields_of(line);
        if (fields.size() != names.size()) {
            throw ActionError(where + std::to_string(fields.size()) +
                              " fields where the heading has " + std::to_string(names.size()));
        }
        // The eight required names are known to be present; assay and set are read only when msp
        // holds, so at() finds every name asked for.
        const auto field = [&](const char* name) -> const std::string& {
            return fields[column.at(name)];
        };
        if (field("chrom").empty()) {
            throw ActionError(where +
                              "no place on a reference (chrom is empty): pooling needs rows "
                              "designed in genome mode");
        }
        PoolPair pair{field("chrom"), whole_number(field("genome_start"), where),
                      whole_number(field("genome_end"), where), field("forward"), field("reverse")};
        if (pair.forward.empty() || pair.reverse.empty())
            throw ActionError(where + "a primer is missing");
        const bool msp_pair = msp && !field("assay").empty();
        rows.names.push_back(panel_pair_name(
            field("header"), field("strand"), static_cast<int>(whole_number(field("block"), where)),
            msp_pair ? field("assay") : "",
            msp_pair ? static_cast<int>(whole_number(field("set"), where)) : 0));
        rows.pairs.push_back(std::move(pair));
        // The three vectors grow together, so index k names the same pair in each, which is how
        // pooled_rows and the order sheet match them.
        rows.lines.push_back(line);
    }
    return rows;
}

}  // namespace cytomarin::front
