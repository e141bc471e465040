#include "engine/run/primer_structures.h"

#include <initializer_list>

#include "engine/thermo/thermodynamic_alignment.h"

namespace cytomarin {
namespace {

// A structure melts above a limit when it still forms there: its ΔG at the limit, the
// strands' concentration term included, lies below zero. Searched at the limit itself, the
// most stable structure tells for all of them: every structure's ΔG there differs from its
// full ΔG by the same amount, so the least full ΔG belongs to it too. (Its Tm alone would
// not tell: a structure costing enthalpy has a "Tm" where it would begin to form.)
bool melts_above(const std::optional<SecondaryStructure>& most_stable_at_limit) {
    return most_stable_at_limit && most_stable_at_limit->forms;
}

StructureConditions at(double temperature_c, const NearestNeighborConditions& reaction) {
    return {reaction, temperature_c};
}

bool dimer_melts_above(std::string_view a, std::string_view b, double limit,
                       const NearestNeighborConditions& reaction) {
    // The 3'-end dimers are among those anywhere: no need to search them apart.
    return melts_above(most_stable_dimer(a, b, at(limit, reaction), DimerReach::Anywhere));
}

// The least of the energies of the structures that exist.
std::optional<double> least_dg(std::initializer_list<std::optional<SecondaryStructure>> all) {
    std::optional<double> least;
    for (const auto& structure : all) {
        if (structure && (!least || structure->dg < *least)) least = structure->dg;
    }
    return least;
}

constexpr double kRowTemperature = 37;

}  // namespace

bool primer_keeps_limits(std::string_view primer, const StructureLimits& limits,
                         const NearestNeighborConditions& reaction) {
    if (limits.hairpin_tm &&
        melts_above(most_stable_hairpin(primer, at(*limits.hairpin_tm, reaction)))) {
        return false;
    }
    return !limits.dimer_tm || !dimer_melts_above(primer, primer, *limits.dimer_tm, reaction);
}

bool primers_keep_dimer_limit(std::string_view forward, std::string_view reverse,
                              const StructureLimits& limits,
                              const NearestNeighborConditions& reaction) {
    return !limits.dimer_tm || !dimer_melts_above(forward, reverse, *limits.dimer_tm, reaction);
}

PairStructureEnergies pair_structure_energies(std::string_view forward, std::string_view reverse,
                                              const NearestNeighborConditions& reaction) {
    const StructureConditions row = at(kRowTemperature, reaction);
    const auto dimer = [&](std::string_view a, std::string_view b, DimerReach reach) {
        return most_stable_dimer(a, b, row, reach);
    };
    constexpr DimerReach kAnywhere = DimerReach::Anywhere;
    constexpr DimerReach kEnd = DimerReach::ThreePrimeEndOfFirst;
    return {least_dg({most_stable_hairpin(forward, row), most_stable_hairpin(reverse, row)}),
            least_dg({dimer(forward, forward, kAnywhere), dimer(reverse, reverse, kAnywhere),
                      dimer(forward, reverse, kAnywhere)}),
            least_dg({dimer(forward, forward, kEnd), dimer(reverse, reverse, kEnd),
                      dimer(forward, reverse, kEnd), dimer(reverse, forward, kEnd)})};
}

}  // namespace cytomarin
