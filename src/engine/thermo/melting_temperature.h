#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/thermo/degenerate_tm.h"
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

// The routine of the conditions' formula; no formula means Wetmur-Sninsky. Under the
// nearest-neighbour formula: the Tm of the oligo's least stable form, which must still
// anneal, so every rule reads that one.
double Tm_by_formula(std::string_view oligo, const TReactionConditions& conditions);

// The Tm of the oligo's least and most stable forms under the nearest-neighbour formula,
// whose reaction must be free of faults (the request check and the front ends see to it:
// this runs for every candidate); under the others both are the formula's value.
TmRange Tm_range_by_formula(std::string_view oligo, const TReactionConditions& conditions);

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
// gives for the oligo, with the same failures. Not for the nearest-neighbour formula,
// which reads the letters in their order.
double Tm_of_composition(const OligoComposition& composition,
                         const TReactionConditions& conditions);

// The parts of the Wetmur-Sninsky formula that depend on the reaction only.
struct WetmurSninskyTerms {
    double primer_term;  // 592.5234 ln(primer)
    double salt_term;    // 16.6 log10(salt / (1 + 0.7 salt))
    bool salt_fails;     // the salt's failure comes after the division, as in the formula
};

// The same Tm for many oligos under one reaction: the logarithms of the concentrations
// are taken once, at the first oligo, which also fails as the routine would.
class TmCalculator {
  public:
    explicit TmCalculator(const TReactionConditions& conditions) : conditions_(conditions) {}
    // Whether a composition is all the formula reads.
    bool reads_compositions() const { return conditions_.formula != TTmFormula::NearestNeighbor; }
    double operator()(const OligoComposition& composition);
    double operator()(std::string_view oligo) {
        if (!reads_compositions()) return Tm_by_formula(oligo, conditions_);
        return (*this)(composition_of(oligo));
    }

  private:
    const TReactionConditions& conditions_;
    std::optional<WetmurSninskyTerms> terms_;
};

}  // namespace cytomarin
