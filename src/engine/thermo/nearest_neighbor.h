#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

// How salt changes the stability of a duplex.
enum class SaltCorrection {
    // SantaLucia 1998: an entropy term per phosphate, Mg2+ read as monovalent equivalents
    // after von Ahsen 2001.
    SantaLucia,
    // Owczarzy 2008: Mg2+ and monovalent ions together on 1/Tm (Owczarzy 2004 without Mg2+).
    Owczarzy
};

// The reaction a nearest-neighbour Tm is computed for, in the units labs write.
struct NearestNeighborConditions {
    double monovalent_mm = 50;  // Na+ + K+ (+ Tris+)
    double magnesium_mm = 1.5;
    double dntp_mm = 0.6;
    double oligo_nm = 50;  // each strand at this concentration
    SaltCorrection correction = SaltCorrection::SantaLucia;

    bool operator==(const NearestNeighborConditions&) const = default;
};

// What is wrong with the conditions, in words; empty: nothing. Concentrations may not be
// negative, the oligo must be present, and some salt must be there to screen the strands.
std::string conditions_fault(const NearestNeighborConditions& conditions);

// Monovalent equivalents of the reaction's ions (mM), after von Ahsen 2001: Mg2+ bound by
// dNTP does not count, and none counts when dNTP exceed it.
double monovalent_equivalent_mm(const NearestNeighborConditions& conditions);

// Mg2+ left free beside dNTP (M), with a dissociation constant of 3·10^4 /M.
double free_magnesium_molar(const NearestNeighborConditions& conditions);

// The sums of one duplex of an oligo with its complement: the stacks and both ends.
struct DuplexSums {
    double enthalpy = 0;  // kcal/mol
    double entropy = 0;   // cal/(K·mol), without the salt and strand terms
};

// The melting temperature (°C) of an oligo of A, C, G and T against its full complement,
// SantaLucia 1998's unified parameters, both strands at the oligo's concentration (the
// strand term R·ln(C/4), or R·ln(C) for a self-complementary oligo). At least 2 bases;
// the conditions must be free of faults.
double nearest_neighbor_tm(std::string_view bases, const NearestNeighborConditions& conditions);

}  // namespace cytomarin
