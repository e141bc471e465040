/*
 * Wraps the thermo routines for the stand-alone Tm calculators. Each calculator upper-cases the
 * oligo, fills a TReactionConditions with its formula and concentrations, and hands it to the
 * matching routine. The three line functions turn a result into display text: a fixed number of
 * decimals, then the kDegrees suffix.
 */
#include "engine/thermo/tm_calculators.h"

#include "engine/action_error.h"
#include "engine/text/letter_case.h"
#include "engine/text/number_format.h"
#include "engine/thermo/melting_temperature.h"

namespace cytomarin {
namespace {

constexpr std::string_view kDegrees =
    " \xb0"
    "C";

}  // namespace

double calculator_tm_wetmur_sninsky(std::string_view oligo, double salt_molar,
                                    double primer_molar) {
    TReactionConditions conditions;
    conditions.formula = TTmFormula::WetmurSninsky;
    conditions.salt_molar = salt_molar;
    // The routine reads the primer in mmol/L.
    conditions.primer_millimolar = primer_molar * 1000;
    // The primer reaches Temp1_W_S in millimoles per litre: 0.00000025 mol/L, typed for 0.25 µM,
    // arrives as 0.00025.
    return Temp1_W_S(to_upper(oligo), conditions);
}

double calculator_tm_bolton_mccarthy_rychlik(std::string_view oligo, double salt_molar) {
    const OligoComposition n = composition_of(to_upper(oligo));
    // The GC content is computed whatever the oligo holds: of nothing, it is 0 / 0.
    if (n.at + n.gc == 0) throw_invalid_operation();
    TReactionConditions conditions;
    conditions.formula = TTmFormula::BoltonMcCarthyRychlik;
    conditions.salt_molar = salt_molar;
    // The routine gets only the composition counts built above, not the sequence itself.
    return Tm_of_composition(n, conditions);
}

int calculator_tm_wallace_ikatura(std::string_view oligo) {
    return Temp3_W_I(to_upper(oligo));
}

std::string wetmur_sninsky_line(double tm) {
    return format_fixed(tm, 2) + std::string(kDegrees);
}

std::string bolton_mccarthy_rychlik_line(double tm) {
    // Three decimals here against two for Wetmur-Sninsky, so the two float lines differ in
    // precision.
    return format_fixed(tm, 3) + std::string(kDegrees);
}

std::string wallace_ikatura_line(int tm) {
    return std::to_string(tm) + std::string(kDegrees);
}

}  // namespace cytomarin
