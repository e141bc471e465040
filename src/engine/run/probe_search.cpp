/*
 * Finds a probe by trying every start and length inside the free span. Stretches without a CG are
 * skipped, and the rest are read as bisulfite leaves them under `reading`. Both that reading and
 * its reverse complement are screened on composition and Tm, and the candidate closest to the
 * middle of the Tm window is kept.
 */
#include "engine/run/probe_search.h"

#include <algorithm>
#include <cmath>

#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

// The bases a probe reads: CG cytosines as `reading` has them, the others converted.
std::string probe_reading(std::string_view cleaned, std::size_t from, std::size_t length,
                          ProbeReading reading) {
    std::string read(cleaned.substr(from, length));
    for (std::size_t k = 0; k < read.size(); ++k) {
        // The CG test looks one base past the stretch. A C in the last place, followed by a G
        // outside the stretch, still keeps its methylated reading.
        const bool cg = from + k + 1 < cleaned.size() && cleaned[from + k + 1] == 'G';
        if (read[k] == 'C' && (!cg || reading == ProbeReading::Unmethylated)) read[k] = 'T';
    }
    return read;
}

// Whether the stretch covers a whole CG site of the sequence, whatever the probe reads there.
bool holds_cg(std::string_view cleaned, std::size_t from, std::size_t length) {
    // Unlike `probe_reading`, both letters must lie inside the stretch.
    return cleaned.substr(from, length).find("CG") != std::string_view::npos;
}

bool only_acgt(std::string_view bases) {
    return bases.find_first_not_of("ACGT") == std::string_view::npos;
}

// What a probe needs before its Tm is worth computing.
bool composition_allows(std::string_view probe) {
    const auto c = std::count(probe.begin(), probe.end(), 'C');
    const auto g = std::count(probe.begin(), probe.end(), 'G');
    return probe.front() != 'G' && c > g;
}

}  // namespace

std::optional<Probe> find_probe(std::string_view cleaned, std::size_t first, std::size_t last,
                                double pair_tm, const ProbeRules& rules,
                                const NearestNeighborConditions& reaction, ProbeReading reading) {
    // Positions are 1-based, so `start - 1` needs `first` of at least 1.
    if (first == 0 || last > cleaned.size() || last < first) return std::nullopt;
    const double lowest = pair_tm + rules.least_tm_gap;
    const double highest = pair_tm + rules.most_tm_gap;
    const double middle = (lowest + highest) / 2;
    std::optional<Probe> best;
    // The clamps keep negative settings from wrapping to huge sizes. They also keep empty probes,
    // whose `front()` would be invalid, out of `composition_allows`.
    const auto shortest = static_cast<std::size_t>(std::max(rules.shortest, 1));
    const auto longest = static_cast<std::size_t>(std::max(rules.longest, 0));
    for (std::size_t start = first; start + shortest - 1 <= last; ++start) {
        for (std::size_t length = shortest; length <= longest && start + length - 1 <= last;
             ++length) {
            if (!holds_cg(cleaned, start - 1, length)) continue;
            const std::string top = probe_reading(cleaned, start - 1, length, reading);
            if (!only_acgt(top)) continue;
            for (const std::string& probe : {top, Rev_compl(top)}) {
                if (!composition_allows(probe)) continue;
                const double tm = nearest_neighbor_tm(probe, reaction);
                if (tm < lowest || tm > highest) continue;
                // The strict comparison keeps the earlier candidate on a tie. Loop order then
                // gives the tie order: start first, then length, then top strand.
                if (!best || std::fabs(tm - middle) < std::fabs(best->tm - middle))
                    best = Probe{probe, start, tm};
            }
        }
    }
    return best;
}

}  // namespace cytomarin
