#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/candidates/design_context.h"
#include "engine/run/design_explanation.h"
#include "engine/run/probe_search.h"
#include "engine/setup/search_regions.h"

namespace cytomarin {

// The two templates of methylation-specific PCR on one strand's bases: converted as if
// every CG cytosine were methylated (kept as C), and as if none were (read as T); every
// other cytosine converted in both. `cg_sites` holds the 0-based place of each CG site's C.
struct MspTemplates {
    std::string methylated;
    std::string unmethylated;
    std::vector<std::size_t> cg_sites;
};
MspTemplates msp_templates(std::string_view bases);

// One MSP primer: its binding site on the designed strand (0-based start, length), the
// CG sites it reads (0-based places of their C), its bases as ordered (5' to 3'; a reverse
// primer is the reverse complement of its site) and its Tm.
struct MspPrimer {
    std::size_t start = 0;
    std::size_t length = 0;
    std::vector<std::size_t> sites;
    std::string bases;
    double tm = 0;

    std::size_t end() const { return start + length; }
    bool operator==(const MspPrimer&) const = default;
};

struct MspPair {
    MspPrimer forward;
    MspPrimer reverse;
    // The products the pair makes in a converted genome, when a check counted them.
    std::optional<std::size_t> products;
    // When the design asks for probes: the probe over the pair's amplicon, reading its CG
    // sites as the pair does.
    std::optional<Probe> probe;
    std::size_t amplicon() const { return reverse.end() - forward.start; }
    bool operator==(const MspPair&) const = default;
};

// A pair that amplifies only methylated DNA and one that amplifies only unmethylated DNA,
// their primers on each side over the same CG sites.
struct MspSet {
    MspPair methylated;
    MspPair unmethylated;
    bool operator==(const MspSet&) const = default;
};

// What a search for MSP sets found, and what a pair check said on the way.
struct MspSetsFound {
    std::vector<MspSet> sets;
    // The methylated pairs that kept every pair rule, each then given its partner.
    std::size_t paired = 0;
    // The sets a pair check turned down, and what it said about their pairs (each once).
    std::size_t turned_down = 0;
    std::vector<std::string> notes;
};

// The first `wanted` sets whose forward primers lie in `forward` and reverse primers in
// `reverse`, on the strand of `context`'s sequences: forward-major over the methylated
// pairs, each with the first unmethylated pair over the same sites whose amplicon is at
// most 10 bases longer or shorter. Primers keep the runs, 3'-end hairpin and
// self-complementarity rules of every design, and the MSP rules of the settings; pairs the
// ranges, the junction's 3' end, the pairing limit, the structure limits and, when asked
// for, a probe. With a pair check in the context, each pair of a set must pass it alone. With
// `explanation`, what each rule removed is counted into it.
MspSetsFound msp_sets(const DesignContext& context, RegionSpan forward, RegionSpan reverse,
                      std::size_t wanted, DesignExplanation* explanation = nullptr);

}  // namespace cytomarin
