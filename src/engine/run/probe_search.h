#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/setup/design_settings.h"
#include "engine/thermo/nearest_neighbor.h"

namespace cytomarin {

// A hydrolysis probe: its bases as ordered (5' to 3'), where its span begins on the
// sequence (1-based; a probe that reads the other strand is its span's reverse
// complement) and its Tm.
struct Probe {
    std::string bases;
    std::size_t start = 0;
    double tm = 0;

    bool operator==(const Probe&) const = default;
};

// How a probe reads the CG sites it covers: as methylated (kept as C), the form a
// methylation probe detects, or as unmethylated (read as T), for the unmethylated pair of
// a methylation-specific set. Every other cytosine reads as converted.
enum class ProbeReading { Methylated, Unmethylated };

// The probe of an amplicon whose primers leave the bases `first` to `last` of `cleaned`
// free (1-based, both included), or none. The probe reads the sequence as bisulfite leaves
// it under `reading`, on either strand. It covers at least one whole CG site, has no G at its 5'
// end, more C than G, and its Tm (nearest-neighbour) lies between `pair_tm` plus the least and plus
// the most gap. Of those, the one nearest the middle of that range; on a tie the first by start,
// then the shorter, then the one on the strand given.
std::optional<Probe> find_probe(std::string_view cleaned, std::size_t first, std::size_t last,
                                double pair_tm, const ProbeRules& rules,
                                const NearestNeighborConditions& reaction,
                                ProbeReading reading = ProbeReading::Methylated);

}  // namespace cytomarin
