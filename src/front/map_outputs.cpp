/*
 * Writes the amplicon maps of a run, either as one HTML page with a section per record or as one
 * SVG file per record in a folder. Both draw through record_map, whose MapSubject points into the
 * record, so the record must outlive the call. HtmlPage writes its head on construction and checks
 * the stream after each step; any failure throws an ActionError naming the path.
 */
#include "front/map_outputs.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/action_error.h"
#include "engine/map/amplicon_map.h"
#include "engine/setup/batch_records.h"
#include "engine/text/code_page.h"
#include "engine/text/number_format.h"

namespace cytomarin::front {
namespace {

[[noreturn]] void cannot_write(const std::filesystem::path& path) {
    throw ActionError("cannot write '" + path.string() + "': " + std::strerror(errno));
}

std::string cell(const std::string& text) {
    // Every cell's text is escaped, since headers and names can hold characters HTML reads as
    // markup.
    return "<td>" + xml_escaped(text) + "</td>";
}

std::string pairs_table(const RecordResult& record) {
    if (record.pairs.empty()) return "<p class=\"none\">No pair.</p>\n";
    // A page is read by people: places name the first and last base, counted from 1 (the
    // rows and the map's data attributes keep the report's end, one past the last base).
    std::string table =
        "<table>\n<caption>Places count from 1 and give the first and last base.</caption>\n"
        "<tr><th>pair</th><th>strand</th><th>forward (5'-3')</th><th>reverse "
        "(5'-3')</th><th>Tm F</th><th>Tm R</th><th>F first-last</th><th>R first-last</th>"
        "<th>amplicon</th><th>CG</th><th>CHG</th><th>CHH</th><th>on the reference, "
        "first-last</th></tr>\n";
    const auto first_last = [](std::size_t from, std::size_t to) {
        // Ends are one past the last base, so to - 1 is the last. For example, from 11 and to 31
        // prints 11-30.
        return std::to_string(from) + "-" + std::to_string(to - 1);
    };
    for (std::size_t k = 0; k < record.pairs.size(); ++k) {
        const ReportedPair& p = record.pairs[k];
        const PairPlacement& at = p.placement;
        const Span& on = p.location.amplicon;
        // Genome spans start from 0, hence the +1 on both ends: a span of 100 to 130 prints
        // 101-130. An empty chrom leaves the cell empty.
        table += "<tr>" + cell(std::to_string(k + 1)) +
                 cell(std::string(1, strand_sign(p.strand))) + cell(p.forward) + cell(p.reverse) +
                 cell(format_fixed(p.tm_forward, 1)) + cell(format_fixed(p.tm_reverse, 1)) +
                 cell(first_last(at.forward_from, at.forward_to)) +
                 cell(first_last(at.reverse_from, at.reverse_to)) +
                 cell(std::to_string(at.amplicon) + " bp") + cell(std::to_string(p.sites.cg)) +
                 cell(std::to_string(p.sites.chg)) + cell(std::to_string(p.sites.chh)) +
                 cell(p.location.chrom.empty()
                          ? std::string()
                          : p.location.chrom + ":" + first_last(on.start + 1, on.end + 1)) +
                 "</tr>\n";
    }
    return table + "</table>\n";
}

constexpr std::string_view kPageStart = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Cytomarin amplicon maps</title>
<style>
body { font-family: "DejaVu Sans", sans-serif; margin: 1.5em; color: #222; }
section { margin-bottom: 2.5em; }
svg { max-width: 100%; height: auto; border: 1px solid #ddd; }
table { border-collapse: collapse; font-size: 13px; margin-top: 0.6em; }
th, td { border: 1px solid #ccc; padding: 2px 6px; text-align: left; }
td:nth-child(3), td:nth-child(4) { font-family: "DejaVu Sans Mono", monospace; }
caption { text-align: left; color: #555; padding-bottom: 0.3em; }
</style>
</head>
<body>
<h1>Cytomarin amplicon maps</h1>
)";

}  // namespace

std::string record_map(TDesignVariant variant, const RecordResult& record) {
    MapSubject subject;
    subject.variant = variant;
    subject.header = record.header;
    subject.text = record.text;
    subject.strands = record.strands;
    subject.pairs = &record.pairs;
    subject.origin = record.origin ? &*record.origin : nullptr;
    return amplicon_map_svg(subject);
}

HtmlPage::HtmlPage(const std::filesystem::path& path, TDesignVariant variant)
    : path_(path), variant_(variant), out_(path, std::ios::binary | std::ios::trunc) {
    out_ << kPageStart;
    // An open or write failure throws here from the constructor, so this object's destructor never
    // runs.
    check();
}

constexpr std::string_view kPageEnd = "</body>\n</html>\n";

// A run that an error stopped still leaves a page a browser shows whole.
HtmlPage::~HtmlPage() {
    // finish sets finished_ before writing, so the end tags are written once, even when finish's
    // own write fails.
    if (!finished_) out_ << kPageEnd;
}

void HtmlPage::finish() {
    // A page that could not be written has said so already.
    if (failed_) return;
    finished_ = true;
    out_ << kPageEnd;
    // Closing before the check makes a failed flush of the last bytes show as a stream error.
    out_.close();
    check();
}

void HtmlPage::add(const RecordResult& record) {
    const std::string_view header = header_name(record.header);
    out_ << "<section>\n<h2>" << record.number << ". "
         << xml_escaped(header.empty() ? "Pasted sequence" : cp1252_to_utf8(header)) << "</h2>\n"
         << record_map(variant_, record) << pairs_table(record) << "</section>\n";
    // Flushing per record makes a write error surface at that record and leaves the page readable
    // up to it.
    out_.flush();
    check();
}

void HtmlPage::check() {
    if (out_) return;
    // failed_ makes a later finish do nothing; the destructor still appends the end tags.
    failed_ = true;
    cannot_write(path_);
}

void make_map_folder(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw ActionError("cannot make '" + directory.string() + "': " + error.message());
    }
    // create_directories also succeeds for a folder that already exists, so write and search
    // rights are checked here before any design runs.
    if (::access(directory.c_str(), W_OK | X_OK) != 0) cannot_write(directory);
}

void write_map_file(const std::filesystem::path& directory, TDesignVariant variant,
                    const RecordResult& record) {
    char name[32];
    // %04zu pads to four digits: record 7 becomes 0007.svg, and record 12345 stays 12345.svg.
    std::snprintf(name, sizeof name, "%04zu.svg", record.number);
    const std::filesystem::path path = directory / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << record_map(variant, record);
    out.close();
    // The state is read after close, so a failed final flush is caught as well as a failed write.
    if (!out) cannot_write(path);
}

}  // namespace cytomarin::front
