#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cytomarin {

// A stretch of a reference genome to design primers for, in BED coordinates (0-based
// start, end one past the last base).
struct GenomeTarget {
    std::string chrom;
    std::size_t start = 0;
    std::size_t end = 0;
    std::string name;    // from the BED line, else CHR:FROM-TO
    std::string origin;  // where it was given, for messages: "targets.bed line 3"

    bool operator==(const GenomeTarget&) const = default;
    // "chr1:101-200": 1-based, inclusive.
    std::string region() const;
};

// A region as typed, CHR:FROM-TO (1-based, inclusive; thousands separated by commas
// allowed). Anything else stops the action with a message naming it.
GenomeTarget parse_region(std::string_view text);

// The targets of a BED file's text: one per line with a sequence name, a start and an
// end, a fourth column naming it. Blank lines, "#" comments, "track" and "browser" lines
// and a header line before the first target are skipped, as is a byte-order mark; any
// other line that is not a target stops the action with a message naming the file and the
// line, and so does a file without a target.
std::vector<GenomeTarget> parse_bed(std::string_view text, std::string_view file_name);

// Every target a design is given: the regions as typed, then the lines of the BED file
// `bed_file` (none when it is empty).
std::vector<GenomeTarget> genome_targets(const std::vector<std::string>& regions,
                                         const std::string& bed_file);

}  // namespace cytomarin
