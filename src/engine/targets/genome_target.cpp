/*
 * Turns command-line regions and BED lines into GenomeTarget records, each with a sequence name, a
 * 0-based start and an end that is not included. Any malformed input raises an ActionError that
 * says where it came from. parse_region reads CHR:FROM-TO with 1-based positions and lowers FROM
 * by one, while parse_bed takes the BED columns as they stand, and both read positions through
 * whole_number. region() writes a target back as CHR:FROM-TO, which also serves as its name when
 * none is given. genome_targets puts the regions first, then the BED file's targets in file order.
 */
#include "engine/targets/genome_target.h"

#include <charconv>

#include "engine/action_error.h"
#include "engine/text/text_file.h"

namespace cytomarin {
namespace {

// A whole non-negative number, with commas between digit groups when `commas`.
std::optional<std::size_t> whole_number(std::string_view text, bool commas) {
    std::string digits;
    for (const char c : text) {
        // Commas are dropped wherever they stand, so "1,000" and "1,,000" both read as 1000.
        if (commas && c == ',') continue;
        digits.push_back(c);
    }
    std::size_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // from_chars for an unsigned type takes no sign or blank and must use every character. A value
    // too large for size_t is an error and is refused as well.
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    // Splitting goes on while start is at most the size, so empty fields are kept: "a\t\tb" gives
    // three fields, a trailing tab gives one more empty field, and an empty line gives one.
    while (start <= line.size()) {
        std::size_t stop = line.find('\t', start);
        if (stop == std::string_view::npos) stop = line.size();
        found.push_back(line.substr(start, stop - start));
        start = stop + 1;
    }
    return found;
}

bool skipped(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos || line.starts_with('#') ||
           line.starts_with("track") || line.starts_with("browser");
}

}  // namespace

std::string GenomeTarget::region() const {
    // A start of 99 and an end of 200 print as "chr1:100-200".
    return chrom + ":" + std::to_string(start + 1) + "-" + std::to_string(end);
}

GenomeTarget parse_region(std::string_view text) {
    const auto fail = [&](std::string_view why) -> GenomeTarget {
        throw ActionError("--region '" + std::string(text) + "': " + std::string(why));
    };
    // The split is at the last colon, so a sequence name holding colons keeps them; an empty name
    // is refused.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return fail("not CHR:FROM-TO");
    const std::string_view range = text.substr(colon + 1);
    const std::size_t dash = range.find('-');
    if (dash == std::string_view::npos) return fail("not CHR:FROM-TO");
    const auto from = whole_number(range.substr(0, dash), true);
    const auto to = whole_number(range.substr(dash + 1), true);
    if (!from || !to) return fail("FROM and TO are whole numbers");
    // FROM equal to TO covers one base: "chr2:5-5" gives start 4 and end 5.
    if (*from < 1 || *to < *from) return fail("FROM is 1 or more and TO not below it");
    GenomeTarget target{std::string(text.substr(0, colon)), *from - 1, *to, "", ""};
    target.name = target.region();
    target.origin = "--region " + std::string(text);
    return target;
}

std::vector<GenomeTarget> parse_bed(std::string_view text, std::string_view file_name) {
    // Files saved by some spreadsheet programs and Windows editors begin with a UTF-8
    // byte-order mark, which is no part of the first sequence's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<GenomeTarget> targets;
    std::size_t line_number = 0;
    std::size_t start = 0;
    // The line number counts every line, skipped ones too, so messages point at the file's own
    // lines; a final newline adds no empty line.
    while (start < text.size()) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) stop = text.size();
        std::string_view line = text.substr(start, stop - start);
        start = stop + 1;
        ++line_number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (skipped(line)) continue;
        const std::string where = std::string(file_name) + " line " + std::to_string(line_number);
        const std::vector<std::string_view> f = fields(line);
        const auto from = f.size() >= 3 ? whole_number(f[1], false) : std::nullopt;
        const auto to = f.size() >= 3 ? whole_number(f[2], false) : std::nullopt;
        if (!from || !to) {
            // A header line names its columns before the first target.
            if (targets.empty() && f.size() >= 3 && !from && !to) continue;
            throw ActionError(where + ": not a BED line (name, start, end separated by tabs)");
        }
        // The end is exclusive, so an end equal to the start would hold no base.
        if (f[0].empty() || *to <= *from) {
            throw ActionError(where +
                              ": a target needs a sequence name and an end after its "
                              "start");
        }
        GenomeTarget target{std::string(f[0]), *from, *to, "", where};
        // A non-empty fourth column names the target; otherwise the region text does.
        target.name = f.size() >= 4 && !f[3].empty() ? std::string(f[3]) : target.region();
        targets.push_back(std::move(target));
    }
    if (targets.empty()) {
        throw ActionError(std::string(file_name) +
                          ": no target in it (a line of sequence name, start and end "
                          "separated by tabs)");
    }
    return targets;
}

std::vector<GenomeTarget> genome_targets(const std::vector<std::string>& regions,
                                         const std::string& bed_file) {
    std::vector<GenomeTarget> targets;
    for (const std::string& region : regions)
        targets.push_back(parse_region(region));
    // The BED file is read only when a name was given.
    if (!bed_file.empty()) {
        for (GenomeTarget& target : parse_bed(read_text_file(bed_file), bed_file))
            targets.push_back(std::move(target));
    }
    return targets;
}

}  // namespace cytomarin
