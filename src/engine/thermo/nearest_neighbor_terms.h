#pragma once

#include <cstddef>

#include "engine/thermo/nearest_neighbor.h"

namespace cytomarin::nn {

// What the reaction adds to a duplex's own sums: an entropy term (the strands'
// concentration, the symmetry of a self-complementary duplex and, for SantaLucia's
// correction, the salt), and for Owczarzy's correction an offset of 1/Tm that depends on
// the length and the G·C pairs. Then 1/Tm = (ΔS + entropy) / ΔH + inverse_offset, in kelvin.
struct TmTerms {
    double entropy = 0;         // cal/(K·mol)
    double inverse_offset = 0;  // 1/K
};

// SantaLucia's salt correction: this entropy (cal/(K·mol)) for each phosphate of a duplex,
// from the reaction's monovalent equivalents.
double salt_entropy_per_phosphate(const NearestNeighborConditions& conditions);

TmTerms tm_terms(std::size_t length, std::size_t gc, bool self_complementary,
                 const NearestNeighborConditions& conditions);

double tm_celsius(const DuplexSums& sums, const TmTerms& terms);

}  // namespace cytomarin::nn
