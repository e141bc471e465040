/*
 * Writes a record's pairs as BED6 lines and as FASTA amplicons, both naming features after
 * record_name and the pair's 1-based index. A pair with a reference chromosome is placed on it,
 * otherwise on the record itself. The pair's strand sign goes on every line.
 */
#include "front/pair_bed.h"

#include <ostream>

#include "engine/setup/batch_records.h"
#include "engine/text/code_page.h"

namespace cytomarin::front {
namespace {

std::string chrom_of(const ReportedPair& pair, const std::string& name) {
    return pair.location.chrom.empty() ? name : pair.location.chrom;
}

void bed_line(std::ostream& out, const std::string& chrom, const Span& span,
              const std::string& name, char strand) {
    // The score column is fixed at 0; start and end are written as the span holds them.
    out << chrom << '\t' << span.start << '\t' << span.end << '\t' << name << "\t0\t" << strand
        << '\n';
}

}  // namespace

std::string record_name(std::string_view header) {
    header = header_name(header);
    const std::size_t start = header.find_first_not_of(" \t");
    // A header of only blanks and tabs, or an empty one, falls back to "sequence".
    if (start == std::string_view::npos) return "sequence";
    header.remove_prefix(start);
    // Only the text up to the first blank or tab is kept. For example, "chr7_region 120 bp" gives
    // "chr7_region".
    return cp1252_to_utf8(header.substr(0, header.find_first_of(" \t")));
}

void write_bed_lines(std::ostream& out, std::string_view header,
                     const std::vector<ReportedPair>& pairs) {
    const std::string name = record_name(header);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const ReportedPair& pair = pairs[k];
        const std::string chrom = chrom_of(pair, name);
        const std::string stem = name + "_pair" + std::to_string(k + 1);
        const char strand = strand_sign(pair.strand);
        bed_line(out, chrom, pair.location.forward, stem + "_F", strand);
        bed_line(out, chrom, pair.location.reverse, stem + "_R", strand);
        bed_line(out, chrom, pair.location.amplicon, stem + "_amplicon", strand);
    }
    // Flushed once per call, so a record's lines reach the stream together when it finishes.
    out.flush();
}

void write_amplicons(std::ostream& out, std::string_view header,
                     const std::vector<ReportedPair>& pairs) {
    const std::string name = record_name(header);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const ReportedPair& pair = pairs[k];
        const Span& at = pair.location.amplicon;
        // start + 1 with end shows the span as 1-based inclusive places: start 99 and end 250 read
        // 100-250.
        out << '>' << name << "_pair" << k + 1 << ' ' << chrom_of(pair, name) << ':' << at.start + 1
            << '-' << at.end << ' ' << strand_sign(pair.strand) << '\n'
            << pair.amplicon_bases << '\n';
    }
    // Flushed once per call, like the BED lines.
    out.flush();
}

}  // namespace cytomarin::front
