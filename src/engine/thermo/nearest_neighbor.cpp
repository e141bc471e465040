/*
 * Computes a DNA duplex's melting temperature under the nearest-neighbour model and checks the
 * reaction it is computed for. nearest_neighbor_tm sums stacks and end initiations into
 * DuplexSums. tm_terms then adds what the reaction contributes: the strand term, and either a salt
 * entropy per phosphate or an Owczarzy offset on 1/Tm. tm_celsius combines the two. The logarithms
 * here take the concentrations as given, so callers pass conditions that conditions_fault accepts.
 */
#include "engine/thermo/nearest_neighbor.h"

#include <cmath>

#include "engine/action_error.h"
#include "engine/thermo/nearest_neighbor_parameters.h"
#include "engine/thermo/nearest_neighbor_terms.h"

namespace cytomarin {
namespace {

int base_index(char base) {
    switch (base) {
        case 'A':
            return nn::kA;
        case 'C':
            return nn::kC;
        case 'G':
            return nn::kG;
        case 'T':
            return nn::kT;
        default:
            // Only upper-case A, C, G and T map; lower case and degenerate codes throw before any
            // sum is used.
            throw ActionError("'" + std::string(1, base) + "' is no base of A, C, G and T");
    }
}

// Owczarzy 2008, equation 16, with the constants of its table; at moderate monovalent
// ions (0.22 <= R < 6) a, d and g follow the monovalent concentration (equations 18-20).
double magnesium_term(double gc_fraction, std::size_t length, double magnesium, double monovalent,
                      bool with_monovalent) {
    double a = 3.92e-5;
    const double b = -9.11e-6;
    const double c = 6.26e-5;
    double d = 1.42e-5;
    const double e = -4.82e-4;
    const double f = 5.25e-4;
    double g = 8.31e-5;
    // Chosen when 0.22 <= sqrt(Mg)/monovalent < 6; the adjusted a, d and g replace the constants
    // above.
    if (with_monovalent) {
        const double ln_mon = std::log(monovalent);
        a = 3.92e-5 * (0.843 - 0.352 * std::sqrt(monovalent) * ln_mon);
        d = 1.42e-5 * (1.279 - 4.03e-3 * ln_mon - 8.03e-3 * ln_mon * ln_mon);
        g = 8.31e-5 * (0.486 - 0.258 * ln_mon + 5.25e-3 * ln_mon * ln_mon * ln_mon);
    }
    const double ln_mg = std::log(magnesium);
    return a + b * ln_mg + gc_fraction * (c + d * ln_mg) +
           (e + f * ln_mg + g * ln_mg * ln_mg) / (2.0 * static_cast<double>(length - 1));
}

// Owczarzy 2004, equation 22: monovalent ions alone.
double monovalent_term(double gc_fraction, double monovalent) {
    const double ln_mon = std::log(monovalent);
    return (4.29 * gc_fraction - 3.95) * 1e-5 * ln_mon + 9.40e-6 * ln_mon * ln_mon;
}

}  // namespace

std::string conditions_fault(const NearestNeighborConditions& c) {
    const auto valid = [](double value) { return std::isfinite(value) && value >= 0; };
    if (!valid(c.monovalent_mm))
        return "the monovalent concentration must be a number of 0 or more";
    if (!valid(c.magnesium_mm)) return "the Mg2+ concentration must be a number of 0 or more";
    if (!valid(c.dntp_mm)) return "the dNTP concentration must be a number of 0 or more";
    if (!valid(c.oligo_nm) || c.oligo_nm <= 0) return "the oligo concentration must be above 0";
    // Each correction needs the concentration it takes a logarithm of to be positive. Example: 0
    // mM monovalent, 0.5 mM Mg2+ and 0.6 mM dNTP give 0 monovalent equivalents, a fault under
    // SantaLucia. Yet free_magnesium_molar gives about 7.9e-5 M, enough under Owczarzy.
    const bool salt = c.correction == SaltCorrection::SantaLucia
                          ? monovalent_equivalent_mm(c) > 0
                          : c.monovalent_mm > 0 || free_magnesium_molar(c) > 0;
    if (!salt) return "a duplex needs monovalent ions or free Mg2+ to form";
    return {};
}

double monovalent_equivalent_mm(const NearestNeighborConditions& c) {
    // With the defaults: 50 + 120 sqrt(1.5 - 0.6) ≈ 163.8 mM.
    const double free = c.magnesium_mm - c.dntp_mm;
    return c.monovalent_mm + (free > 0 ? 120.0 * std::sqrt(free) : 0.0);
}

double free_magnesium_molar(const NearestNeighborConditions& c) {
    constexpr double ka = 3e4;
    const double magnesium = c.magnesium_mm * 1e-3;
    const double dntp = c.dntp_mm * 1e-3;
    // Mg2+ binds dNTP one to one, so free Mg2+ x solves ka x² + p x - Mg = 0, and this is its
    // positive root. With the defaults, p = -26 and x ≈ 9.2e-4 M of the 1.5e-3 M added. No Mg2+
    // gives 0.
    const double p = ka * dntp - ka * magnesium + 1.0;
    return (-p + std::sqrt(p * p + 4.0 * ka * magnesium)) / (2.0 * ka);
}

namespace nn {

double salt_entropy_per_phosphate(const NearestNeighborConditions& c) {
    return 0.368 * std::log(monovalent_equivalent_mm(c) * 1e-3);
}

TmTerms tm_terms(std::size_t length, std::size_t gc, bool self_complementary,
                 const NearestNeighborConditions& c) {
    const double oligo = c.oligo_nm * 1e-9;
    TmTerms terms;
    terms.entropy = kGasConstant * std::log(self_complementary ? oligo : oligo / 4.0) +
                    (self_complementary ? kSymmetryEntropy : 0.0);
    if (c.correction == SaltCorrection::SantaLucia) {
        // One phosphate per stack, length - 1 in all; inverse_offset stays 0.
        terms.entropy += static_cast<double>(length - 1) * salt_entropy_per_phosphate(c);
        return terms;
    }
    const double gc_fraction = static_cast<double>(gc) / static_cast<double>(length);
    const double monovalent = c.monovalent_mm * 1e-3;
    const double magnesium = free_magnesium_molar(c);
    // With no free Mg2+, only the monovalent term applies; with no monovalent ions, only the Mg2+
    // term with its fixed constants. With the defaults, sqrt(9.2e-4)/0.05 ≈ 0.61, which selects
    // the adjusted Mg2+ term.
    if (magnesium <= 0) {
        terms.inverse_offset = monovalent_term(gc_fraction, monovalent);
    } else if (monovalent <= 0) {
        terms.inverse_offset = magnesium_term(gc_fraction, length, magnesium, monovalent, false);
    } else {
        const double ratio = std::sqrt(magnesium) / monovalent;
        terms.inverse_offset =
            ratio < 0.22 ? monovalent_term(gc_fraction, monovalent)
                         : magnesium_term(gc_fraction, length, magnesium, monovalent, ratio < 6.0);
    }
    return terms;
}

double tm_celsius(const DuplexSums& sums, const TmTerms& terms) {
    // Enthalpy is in kcal/mol and entropies in cal/(K·mol), hence the factor 1000.
    const double inverse = (sums.entropy + terms.entropy) / (1000.0 * sums.enthalpy);
    return 1.0 / (inverse + terms.inverse_offset) - kZeroCelsius;
}

}  // namespace nn

double nearest_neighbor_tm(std::string_view bases, const NearestNeighborConditions& conditions) {
    if (bases.size() < 2) throw ActionError("a duplex needs at least 2 bases");
    DuplexSums sums;
    std::size_t gc = 0;
    // An odd length cannot be self-complementary, since its middle base would have to pair with
    // itself.
    bool self_complementary = bases.size() % 2 == 0;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        const int base = base_index(bases[i]);
        gc += base == nn::kC || base == nn::kG;
        self_complementary =
            self_complementary && base_index(bases[bases.size() - 1 - i]) == nn::complement(base);
        if (i + 1 < bases.size()) {
            const nn::Increment stack = nn::kStacks[base][base_index(bases[i + 1])];
            sums.enthalpy += stack.enthalpy;
            sums.entropy += stack.entropy;
        }
    }
    // Initiation is counted once per end, by the base there. Example: GC sums the GC stack (-9.8,
    // -24.4) and two G·C ends (0.1, -2.8) to -9.6 kcal/mol and -30.0 cal/(K·mol).
    for (const char end : {bases.front(), bases.back()}) {
        const nn::Increment initiation = nn::terminal(base_index(end));
        sums.enthalpy += initiation.enthalpy;
        sums.entropy += initiation.entropy;
    }
    return nn::tm_celsius(sums, nn::tm_terms(bases.size(), gc, self_complementary, conditions));
}

}  // namespace cytomarin
