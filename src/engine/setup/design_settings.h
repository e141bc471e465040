#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/typed_number.h"

namespace cytomarin {

// The longest primer a search may accept: 30, 35 or 40 bases, or no choice made.
enum class LengthChoice { None, Max30, Max35, Max40 };

// No item counts as the longest choice.
int longest_primer_length(LengthChoice choice);

// The frame "Setting of regions for primer searching": manual regions (A) or the
// step-by-step search (B).
enum class RegionOption { None, A, B };

inline constexpr double kDefaultPairingLimit = 45;

// The ranges a pair must keep: its amplicon's length in bases (as reports count it), each
// primer's Tm above the lowest and below the highest, and a difference between the two
// below the largest (°C).
struct PairRanges {
    int shortest_amplicon = 150;
    int longest_amplicon = 500;
    double lowest_tm = 50;
    double highest_tm = 75;
    double largest_tm_difference = 5;

    bool operator==(const PairRanges&) const = default;
};

// Option B's windows of 450 bases moved by 150 make amplicons of these lengths only.
inline constexpr int kStepShortestAmplicon = 189;
inline constexpr int kStepLongestAmplicon = 449;

// Structure filters a design may run (°C): no hairpin of a pair's primers, and no dimer of
// either primer with itself or with the other, melts above its limit. None: not run.
struct StructureLimits {
    std::optional<double> hairpin_tm;
    std::optional<double> dimer_tm;

    bool any() const { return hairpin_tm || dimer_tm; }
    bool operator==(const StructureLimits&) const = default;
};

// A hydrolysis probe for each pair: its length in bases, and how far its Tm lies above the
// mean of the pair's (°C), both ends included.
struct ProbeRules {
    int shortest = 18;
    int longest = 35;
    double least_tm_gap = 6;
    double most_tm_gap = 10;

    bool operator==(const ProbeRules&) const = default;
};

// The assay a design makes pairs for: bisulfite sequencing PCR, or methylation-specific PCR
// (sets of a pair that amplifies only methylated DNA and one only unmethylated).
enum class Assay { Bsp, Msp };

// What an MSP primer must hold: CG sites (one of them among its last three bases at the
// 3' end), and converted cytosines outside CG sites, which keep unconverted DNA from
// amplifying.
struct MspRules {
    int cpg_sites = 1;
    int non_cpg_cytosines = 3;

    bool operator==(const MspRules&) const = default;
};

// The choices a user makes for a design. The Tm formula is held by the reaction
// conditions, not here.
struct TDesignSettings {
    LengthChoice length_choice = LengthChoice::None;
    bool filters_off = false;
    // Read when a pairing ratio is first compared; typed text as typed (no comma-to-point
    // change).
    TypedDecimal pairing_limit = TypedDecimal::given(kDefaultPairingLimit);
    bool quiet_start = false;
    RegionOption region_option = RegionOption::None;
    PairRanges ranges;
    StructureLimits structure_limits;
    // A probe for each pair, which a pair without one is turned down for; none: no probe.
    std::optional<ProbeRules> probe;
    // Count what each rule removes, for telling why a design found no pair. The searches
    // then judge every candidate by every rule in a fixed order, which costs time.
    bool explain = false;
    Assay assay = Assay::Bsp;
    MspRules msp;

    bool operator==(const TDesignSettings&) const = default;
};

}  // namespace cytomarin
