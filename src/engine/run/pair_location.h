#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/setup/design_strand.h"
#include "engine/setup/genome_origin.h"

namespace cytomarin {

struct PairPlacement;

// The cytosines of each methylation context in a stretch of bases, counted where all of
// the context's bases lie inside it: CG, CHG and CHH (H is A, C or T).
struct MethylationSites {
    std::size_t cg = 0;
    std::size_t chg = 0;
    std::size_t chh = 0;

    bool operator==(const MethylationSites&) const = default;
};
MethylationSites count_methylation_sites(std::string_view bases);

// The context of the cytosine at `i`, or none when `i` holds no C or its context runs past
// the end of the bases.
enum class CytosineContext { CG, CHG, CHH };
std::optional<CytosineContext> cytosine_context(std::string_view bases, std::size_t i);

// A stretch in BED coordinates: 0-based start, end one past the last base.
struct Span {
    std::size_t start = 0;
    std::size_t end = 0;

    bool operator==(const Span&) const = default;
};

// A reported pair's primers and amplicon on the top strand of what was given: on the
// reference in genome mode (`chrom` set), else on the kept bases of the record or the
// pasted sequence, the positions the reports count.
struct PairLocation {
    std::string chrom;
    Span forward;
    Span reverse;
    Span amplicon;

    bool operator==(const PairLocation&) const = default;
};

// Places a pair designed on `strand` of a text whose kept bases stood at `kept` (offsets
// in the text given, as `kept_offsets` finds them): a bottom-strand stretch is mirrored
// onto the top strand, and with an origin the kept bases are read back to the reference.
PairLocation locate_pair(const PairPlacement& placement, DesignStrand strand,
                         const std::vector<std::size_t>& kept, const GenomeOrigin* origin);

}  // namespace cytomarin
