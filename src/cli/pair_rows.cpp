/*
 * Writes reported primer pairs either as a table of tab-separated values under a header row or as
 * a JSON array of objects with the same keys in the same order. The constructor writes the header
 * or the opening bracket, add appends one row per pair, and the destructor closes the array. The
 * JSON is therefore complete only once the object is destroyed. Headers lose a leading '>' and are
 * converted from code page 1252 to UTF-8.
 */
#include "cli/pair_rows.h"

#include <nlohmann/json.hpp>

#include <ostream>

#include "engine/text/code_page.h"
#include "engine/text/number_format.h"

namespace cytomarin::cli {
namespace {

// The header row of the tab-separated output; add writes each row's fields and each JSON object's
// keys in this same order.
constexpr const char* kColumns[] = {
    "record",         "header",         "block",      "forward",        "reverse",
    "forward_length", "reverse_length", "tm_forward", "tm_reverse",     "forward_from",
    "forward_to",     "reverse_from",   "reverse_to", "amplicon_length"};

std::string header_text(std::string_view header) {
    if (header.starts_with('>')) header.remove_prefix(1);
    return cp1252_to_utf8(header);
}

}  // namespace

PairRows::PairRows(std::ostream& out, Format format) : out_(out), format_(format) {
    if (format_ == Format::Json) {
        out_ << "[";
        return;
    }
    for (std::size_t i = 0; i < std::size(kColumns); ++i)
        out_ << (i ? "\t" : "") << kColumns[i];
    out_ << "\n";
}

PairRows::~PairRows() {
    // If first_ is still true, no row was written and the output is "[]\n"; otherwise a newline
    // follows the last row before the closing bracket.
    if (format_ == Format::Json) out_ << (first_ ? "]\n" : "\n]\n");
    out_.flush();
}

void PairRows::add(std::size_t record, std::string_view header,
                   const std::vector<ReportedPair>& pairs) {
    const std::string name = header_text(header);
    for (const ReportedPair& p : pairs) {
        const PairPlacement& at = p.placement;
        if (format_ == Format::Tsv) {
            out_ << record << '\t' << name << '\t' << p.block << '\t' << p.forward << '\t'
                 << p.reverse << '\t' << p.forward_length << '\t' << p.reverse_length << '\t'
                 << format_general(p.tm_forward) << '\t' << format_general(p.tm_reverse) << '\t'
                 << at.forward_from << '\t' << at.forward_to << '\t' << at.reverse_from << '\t'
                 << at.reverse_to << '\t' << at.amplicon << '\n';
            continue;
        }
        // The Tm as the general format writes it: a JSON number of the same digits.
        const nlohmann::ordered_json row = {{"record", record},
                                            {"header", name},
                                            {"block", p.block},
                                            {"forward", p.forward},
                                            {"reverse", p.reverse},
                                            {"forward_length", p.forward_length},
                                            {"reverse_length", p.reverse_length},
                                            {"tm_forward", round_through_text(p.tm_forward)},
                                            {"tm_reverse", round_through_text(p.tm_reverse)},
                                            {"forward_from", at.forward_from},
                                            {"forward_to", at.forward_to},
                                            {"reverse_from", at.reverse_from},
                                            {"reverse_to", at.reverse_to},
                                            {"amplicon_length", at.amplicon}};
        // Every row after the first is preceded by a comma, so the array never ends with a
        // trailing comma.
        out_ << (first_ ? "\n" : ",\n") << row.dump();
        first_ = false;
    }
    // The stream is flushed after each record's rows, so they reach the stream before the next
    // record is added.
    out_.flush();
}

}  // namespace cytomarin::cli
