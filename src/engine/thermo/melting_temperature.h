#pragma once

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

}  // namespace cytomarin
