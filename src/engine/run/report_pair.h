#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/candidates/design_context.h"
#include "engine/run/pair_location.h"
#include "engine/run/pair_selection.h"
#include "engine/run/primer_structures.h"
#include "engine/run/probe_search.h"
#include "engine/run/reports.h"
#include "engine/run/run_kind.h"
#include "engine/run/variant_counts.h"
#include "engine/thermo/degenerate_tm.h"

namespace cytomarin {

// Where a pair's primers are found and how long its amplicon is (1-based; the ends are
// one past the last base of each site).
struct PairPlacement {
    std::size_t forward_from;
    std::size_t forward_to;
    std::size_t reverse_from;
    std::size_t reverse_to;
    long amplicon;

    bool operator==(const PairPlacement&) const = default;
};
PairPlacement place_pair(const TPrimerPair& pair, const DesignContext& context);

// The primers as they are ordered: the forward site of the display source with Y for its
// cytosines, the reverse complement of the reverse site with R for its guanines.
struct DisplayedPrimers {
    std::string forward;
    std::string reverse;
};
DisplayedPrimers displayed_primers(const TPrimerPair& pair, const PairPlacement& placement,
                                   const DesignContext& context);

// The lines of a pair's block that place its primers, and the line of the products it
// makes in a converted genome.
void append_primer_places(const PairPlacement& at, Reports& reports);
std::string products_line(std::size_t products);

// The cleaned sequence with "~>" around the forward site and "<~" around the reverse one.
std::string marked_sequence(std::string_view cleaned_sequence, const PairPlacement& placement);

// The Tm of a pair's primers as reports show them: under the nearest-neighbour formula the
// least stable form of each primer as ordered, under the others the site as searched.
struct PairTms {
    double forward;
    double reverse;
    std::optional<TmRange> forward_range;  // nearest-neighbour formula only
    std::optional<TmRange> reverse_range;
};
PairTms pair_tms(const TPrimerPair& pair, const DisplayedPrimers& shown,
                 const DesignContext& context);

// The probe of a pair placed so, between its primers, for the mean of their Tm; none when
// the design asks for none or there is none.
std::optional<Probe> pair_probe(const PairPlacement& placement, const PairTms& tms,
                                const DesignContext& context);

// Which pair of an MSP set a reported pair is: the methylated or the unmethylated one, the
// set's number, and the CG sites its primers read, which tell the two forms apart (1-based
// places of their C).
enum class MspForm { Methylated, Unmethylated };
struct MspLabel {
    MspForm form = MspForm::Methylated;
    int set = 0;
    std::vector<std::size_t> sites;
    bool operator==(const MspLabel&) const = default;
};
// The form as rows and maps name it: "msp-m" or "msp-u".
std::string_view msp_form_name(MspForm form);

// A reported pair as the block shows it, for machine-readable output: the numbers are
// those the block prints, its Tm unrounded.
struct ReportedPair {
    int block = 0;
    std::string forward;  // as displayed, with Y
    std::string reverse;  // as displayed, with R
    std::size_t forward_length = 0;
    std::size_t reverse_length = 0;
    double tm_forward = 0;
    double tm_reverse = 0;
    PairPlacement placement{};
    TPrimerPair converted;  // the sites as searched, on the converted sequence
    // The long report's structure analyses of the pair: hairpins at the 3' ends, the
    // ends' annealing and the best pairings, as its lines show them.
    std::string analyses;
    DesignStrand strand = DesignStrand::Top;
    // The amplicon's original bases on the designed strand, and its methylation sites.
    std::string amplicon_bases;
    MethylationSites sites;
    PairLocation location;
    // The products the pair makes in the converted genome, when they were counted.
    std::optional<std::size_t> products;
    // Under the nearest-neighbour formula: each displayed primer's least and most stable
    // forms (tm_forward and tm_reverse are then the least stable).
    std::optional<TmRange> tm_forward_range;
    std::optional<TmRange> tm_reverse_range;
    // When the structure filters ran: the most stable structures of the primers as ordered.
    std::optional<PairStructureEnergies> structures;
    // When probes were asked for: the pair's probe.
    std::optional<Probe> probe;
    // A pair of an MSP set.
    std::optional<MspLabel> msp;
    // Genome mode with known variants: the common ones the pair meets.
    std::optional<VariantCounts> snps;

    bool operator==(const ReportedPair&) const = default;
};

// Appends the block of pair `number` (its place in the run, or its window in option B)
// to both reports: primers, lengths, Tm, positions and amplicon, and in the long report
// the marked sequence and the structure analyses. The products the pair makes in a
// converted genome, when it was checked, follow the amplicon in the short report.
ReportedPair Report_pair(int number, const TPrimerPair& pair, RunOption option, RunMode mode,
                         const DesignContext& context, Reports& reports,
                         std::optional<std::size_t> products = std::nullopt);

}  // namespace cytomarin
