#pragma once

#include <cstddef>
#include <string_view>

#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {

// Melting temperatures in degrees Celsius, unrounded. A routine that cannot compute
// (an unset, zero or negative concentration, an empty oligo) throws ActionError with the
// message a person sees.

// Nearest neighbour, Wetmur-Sninsky form; reads salt (mol/L) and primer (mmol/L).
double Temp1_W_S(std::string_view oligo, const TReactionConditions& conditions);
// Salt and GC content; reads salt (mol/L).
double Temp2_Bol_McC(std::string_view oligo, const TReactionConditions& conditions);
// 2 per A or T, 4 per G or C; counts upper-case letters only.
int Temp3_W_I(std::string_view oligo);
// GC content without salt.
double Temp4_C_H_J(std::string_view oligo);

// The routine of the conditions' formula; no formula means Wetmur-Sninsky.
double Tm_by_formula(std::string_view oligo, const TReactionConditions& conditions);

// All that the four formulas read of an oligo: its nearest-neighbour sums (in hundredths,
// so that they add up exactly) and its letter counts. Letters other than A, C, G, T count
// for nothing; lower case counts as upper case except for Wallace-Ikatura.
struct OligoComposition {
    long enthalpy_100 = 0;
    long free_energy_100 = 0;
    int at = 0;
    int gc = 0;
    int gc_first_50 = 0;
    int upper_at = 0;
    int upper_gc = 0;
    std::size_t length = 0;
};

OligoComposition composition_of(std::string_view oligo);

// The Tm of the conditions' formula from a composition: exactly the value the routine
// gives for the oligo, with the same failures.
double Tm_of_composition(const OligoComposition& composition,
                         const TReactionConditions& conditions);

}  // namespace cytomarin
