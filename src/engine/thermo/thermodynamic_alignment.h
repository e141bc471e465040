#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/thermo/nearest_neighbor.h"

namespace cytomarin {

// The longest oligo a structure is searched for (tailed primers reach 75 bases).
inline constexpr std::size_t kMaxStructureOligo = 120;

// A secondary structure: its free energy at the temperature it was searched at, the
// temperature at which half of it has melted, its sums, and a drawing in text.
struct SecondaryStructure {
    double dg = 0;        // kcal/mol
    double tm = 0;        // °C
    double enthalpy = 0;  // kcal/mol
    double entropy = 0;   // cal/(K·mol), salt included, strand concentration not
    // Whether it is more stable than the strands apart at the temperature it was searched
    // at: its ΔG with the strands' concentration term below zero.
    bool forms = false;
    std::vector<std::string> drawing;
};

// Which duplexes of two oligos count.
enum class DimerReach {
    Anywhere,
    // Only duplexes that pair the first oligo's 3'-terminal base: those a polymerase extends.
    ThreePrimeEndOfFirst,
};

// The conditions of a structure search: the reaction and the temperature of ΔG (°C).
struct StructureConditions {
    NearestNeighborConditions reaction;
    double temperature_c = 37;
};

// The most stable hairpin of one oligo of nucleotide codes, or none when no stem of at
// least one pair closes a loop of three or more bases. Stacks, single mismatches, bulges
// and internal loops up to 30 bases, terminal mismatches and dangling ends at the open end;
// a degenerate oligo is searched in each of its forms (see `structure_forms`) and the most
// stable is kept. Salt enters by SantaLucia's entropy term with Mg2+ as monovalent
// equivalents, whichever correction the reaction names for Tm.
std::optional<SecondaryStructure> most_stable_hairpin(std::string_view oligo,
                                                      const StructureConditions& conditions);

// The most stable duplex of two oligos, the second read 5' to 3' as given and aligned
// antiparallel to the first; none when no two bases pair. Its Tm takes both strands at the
// oligo concentration (R·ln(C/4)), or R·ln(C) when the two are the same oligo.
std::optional<SecondaryStructure> most_stable_dimer(std::string_view first, std::string_view second,
                                                    const StructureConditions& conditions,
                                                    DimerReach reach);

// What no form of two degenerate oligos goes below: a ΔG (kcal/mol) at or under that of
// their most stable dimer, from one search however many forms they have; none when no two
// of their bases may pair. A cheap first look before the forms are searched one by one.
std::optional<double> dimer_dg_bound(std::string_view first, std::string_view second,
                                     const StructureConditions& conditions, DimerReach reach);

// The forms of a degenerate oligo a structure search reads: every form while there are at
// most 64; beyond, the two forms that read every ambiguity letter as its G or C base, and
// as its A or T base (for a converted primer: its fully methylated and unmethylated forms).
std::vector<std::string> structure_forms(std::string_view oligo);

}  // namespace cytomarin
