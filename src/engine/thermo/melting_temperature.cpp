#include "engine/thermo/melting_temperature.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/action_error.h"
#include "engine/text/number_parse.h"

namespace cytomarin {
namespace {

int base_index(char c) {
    switch (c) {
        case 'A':
        case 'a':
            return 0;
        case 'C':
        case 'c':
            return 1;
        case 'G':
        case 'g':
            return 2;
        case 'T':
        case 't':
            return 3;
        default:
            return -1;
    }
}

// Nearest-neighbour terms by 5'-3' dinucleotide (row: first base, column: second, in
// the order A, C, G, T), in hundredths so that the sums are exact: enthalpy h x 100 and
// free energy g x 100 of the Wetmur-Sninsky table.
constexpr std::array<std::array<int, 4>, 4> kEnthalpy100 = {{
    {910, 650, 780, 860},    // AA AC AG AT
    {580, 1100, 1190, 780},  // CA CC CG CT
    {560, 1110, 1100, 650},  // GA GC GG GT
    {600, 560, 580, 910},    // TA TC TG TT
}};
constexpr std::array<std::array<int, 4>, 4> kFreeEnergy100 = {{
    {155, 140, 145, 125},  // AA AC AG AT
    {115, 230, 305, 145},  // CA CC CG CT
    {115, 270, 230, 140},  // GA GC GG GT
    {85, 115, 115, 155},   // TA TC TG TT
}};

// An unset concentration reads as empty text, which is no number.
double read_concentration(const std::optional<double>& value) {
    if (!value) throw ActionError(invalid_float_message(""));
    return *value;
}

// The logarithm's own failures: of zero a division by zero, of a negative number an
// invalid operation.
void check_log_argument(double x) {
    if (x == 0) throw_division_by_zero();
    if (x < 0 || std::isnan(x)) throw_invalid_operation();
}

double divide(double numerator, double denominator) {
    if (denominator == 0) throw_division_by_zero();
    return numerator / denominator;
}

}  // namespace

// What the formulas read of an oligo.
OligoComposition composition_of(std::string_view oligo) {
    OligoComposition n;
    n.length = oligo.size();
    for (std::size_t i = 0; i < oligo.size(); ++i) {
        const int code = base_index(oligo[i]);
        // Wallace-Ikatura counts the upper-case letters only.
        if (oligo[i] == 'A' || oligo[i] == 'T') ++n.upper_at;
        if (oligo[i] == 'C' || oligo[i] == 'G') ++n.upper_gc;
        if (code == 0 || code == 3) ++n.at;
        if (code == 1 || code == 2) {
            ++n.gc;
            if (i < 50) ++n.gc_first_50;
        }
        if (i + 1 < oligo.size()) {
            const int next = base_index(oligo[i + 1]);
            if (code >= 0 && next >= 0) {
                n.enthalpy_100 += kEnthalpy100[code][next];
                n.free_energy_100 += kFreeEnergy100[code][next];
            }
        }
    }
    return n;
}

// Reads the concentrations in the formula's order: primer, salt, the primer's logarithm.
// The salt's logarithm fails only after the division, as the formula computes them.
WetmurSninskyTerms wetmur_sninsky_terms(const TReactionConditions& conditions) {
    const double primer_molar = read_concentration(conditions.primer_millimolar) / 1000;
    const double salt_molar = read_concentration(conditions.salt_molar);
    check_log_argument(primer_molar);
    // A negative salt must fail even where the quotient below would turn positive.
    const bool salt_fails = !(salt_molar > 0);
    // 592.5234 = 1.987 cal/(K mol) x 298.2 K.
    return {592.5234 * std::log(primer_molar),
            salt_fails ? 0.0 : 16.6 * std::log10(salt_molar / (1 + 0.7 * salt_molar)), salt_fails};
}

double wetmur_sninsky(const OligoComposition& n, const WetmurSninskyTerms& terms,
                      const TReactionConditions& conditions) {
    // dH = -1000 (sum h + 10), dG = -1000 (sum g - 0.2), in cal/mol.
    const double delta_h = -10.0 * static_cast<double>(n.enthalpy_100 + 1000);
    const double delta_g = -10.0 * static_cast<double>(n.free_energy_100 - 20);
    const double nearest_neighbour = 298.2 * divide(delta_h, delta_h - delta_g + terms.primer_term);
    if (terms.salt_fails) check_log_argument(read_concentration(conditions.salt_molar));
    return nearest_neighbour + terms.salt_term - 269.3;
}

double wetmur_sninsky(const OligoComposition& n, const TReactionConditions& conditions) {
    return wetmur_sninsky(n, wetmur_sninsky_terms(conditions), conditions);
}

double bolton_mccarthy_rychlik(const OligoComposition& n, const TReactionConditions& conditions) {
    const double salt_molar = read_concentration(conditions.salt_molar);
    const double gc_percent = n.gc > 0 ? double(n.gc) / double(n.at + n.gc) * 100 : 0.0;
    check_log_argument(salt_molar);
    // Degenerate letters lengthen the oligo without adding to any count.
    const double length = static_cast<double>(n.length);
    return 81.5 + 16.6 * std::log10(salt_molar) + 0.41 * gc_percent - divide(675, length);
}

int wallace_ikatura(const OligoComposition& n) {
    return 2 * n.upper_at + 4 * n.upper_gc;
}

double chan_hen_jac(const OligoComposition& n) {
    // Only the first 50 letters are searched for G and C, but all of them divide.
    const double length = static_cast<double>(n.length);
    return 64.9 + divide(41 * (n.gc_first_50 - 16.4), length);
}

double Tm_of_composition(const OligoComposition& n, const TReactionConditions& conditions) {
    switch (conditions.formula) {
        case TTmFormula::BoltonMcCarthyRychlik:
            return bolton_mccarthy_rychlik(n, conditions);
        case TTmFormula::WallaceIkatura:
            return wallace_ikatura(n);
        case TTmFormula::ChanHenJac:
            return chan_hen_jac(n);
        case TTmFormula::NearestNeighbor:
            throw std::logic_error("the nearest-neighbour Tm reads the oligo, not its counts");
        case TTmFormula::WetmurSninsky:
        case TTmFormula::None:
            break;
    }
    return wetmur_sninsky(n, conditions);
}

double TmCalculator::operator()(const OligoComposition& n) {
    if (conditions_.formula != TTmFormula::WetmurSninsky &&
        conditions_.formula != TTmFormula::None) {
        return Tm_of_composition(n, conditions_);
    }
    if (!terms_) terms_ = wetmur_sninsky_terms(conditions_);
    return wetmur_sninsky(n, *terms_, conditions_);
}

double Temp1_W_S(std::string_view oligo, const TReactionConditions& conditions) {
    return wetmur_sninsky(composition_of(oligo), conditions);
}

double Temp2_Bol_McC(std::string_view oligo, const TReactionConditions& conditions) {
    return bolton_mccarthy_rychlik(composition_of(oligo), conditions);
}

int Temp3_W_I(std::string_view oligo) {
    return wallace_ikatura(composition_of(oligo));
}

double Temp4_C_H_J(std::string_view oligo) {
    return chan_hen_jac(composition_of(oligo));
}

double Tm_by_formula(std::string_view oligo, const TReactionConditions& conditions) {
    if (conditions.formula == TTmFormula::NearestNeighbor)
        return Tm_range_by_formula(oligo, conditions).low;
    return Tm_of_composition(composition_of(oligo), conditions);
}

TmRange Tm_range_by_formula(std::string_view oligo, const TReactionConditions& conditions) {
    if (conditions.formula == TTmFormula::NearestNeighbor)
        return nearest_neighbor_tm_range(oligo, conditions.nearest_neighbor);
    const double tm = Tm_of_composition(composition_of(oligo), conditions);
    return {tm, tm};
}

}  // namespace cytomarin
