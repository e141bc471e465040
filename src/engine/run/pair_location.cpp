#include "engine/run/pair_location.h"

#include "engine/run/report_pair.h"

namespace cytomarin {
namespace {

// A stretch of designed positions (1-based, end one past) on the top strand's kept bases,
// then on the text or the reference.
Span locate(std::size_t from, std::size_t to, DesignStrand strand,
            const std::vector<std::size_t>& kept, const GenomeOrigin* origin) {
    const std::size_t n = kept.size();
    Span span{from - 1, to - 1};
    if (strand == DesignStrand::Bottom) span = {n - span.end, n - span.start};
    if (!origin || span.end <= span.start || span.end > n) return span;
    // No stretch a design reports spans a removed letter, so its bases are contiguous.
    return {origin->start + kept[span.start], origin->start + kept[span.end - 1] + 1};
}

}  // namespace

std::optional<CytosineContext> cytosine_context(std::string_view bases, std::size_t i) {
    const std::size_t n = bases.size();
    if (bases[i] != 'C' || i + 1 >= n) return std::nullopt;
    if (bases[i + 1] == 'G') return CytosineContext::CG;
    if (i + 2 >= n) return std::nullopt;
    return bases[i + 2] == 'G' ? CytosineContext::CHG : CytosineContext::CHH;
}

MethylationSites count_methylation_sites(std::string_view bases) {
    MethylationSites counts;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        const auto context = cytosine_context(bases, i);
        if (!context) continue;
        ++(*context == CytosineContext::CG    ? counts.cg
           : *context == CytosineContext::CHG ? counts.chg
                                              : counts.chh);
    }
    return counts;
}

PairLocation locate_pair(const PairPlacement& placement, DesignStrand strand,
                         const std::vector<std::size_t>& kept, const GenomeOrigin* origin) {
    const PairPlacement& p = placement;
    return {origin ? origin->chrom : std::string(),
            locate(p.forward_from, p.forward_to, strand, kept, origin),
            locate(p.reverse_from, p.reverse_to, strand, kept, origin),
            locate(p.forward_from, p.reverse_to, strand, kept, origin)};
}

}  // namespace cytomarin
