/*
 * Scores a primer's first and last six letters by nearest-neighbour free energy and turns the
 * result into lines of text. The tables are integers in hundredths of kcal/mol. end_stability
 * upper-cases the primer before slicing it, so the end terms, which match upper-case letters only,
 * see every base. hexamer_free_energy then sums pairs and end terms for each slice.
 */
#include "engine/thermo/end_stability.h"

#include "engine/structure/base_pairing.h"
#include "engine/text/letter_case.h"
#include "engine/text/number_format.h"

namespace cytomarin {
namespace {

// Magnitudes of the unified nearest-neighbour free energies (SantaLucia 1998), in
// hundredths of kcal/mol so that sums are exact; row: the 5' letter, column: the 3' one,
// both in the order A, C, G, T.
constexpr int kPairMagnitude100[4][4] = {
    {100, 144, 128, 88},
    {145, 184, 217, 128},
    {130, 224, 184, 144},
    {58, 130, 145, 100},
};

// A pair with a letter that base_code gives no index for scores zero, so such a letter drops out
// of both pairs it sits in.
int pair_magnitude_100(char first, char second) {
    const int row = base_code(first);
    const int column = base_code(second);
    if (row < 0 || column < 0) return 0;
    return kPairMagnitude100[row][column];
}

// Any other character, lower case included, adds no end term.
int end_term_100(char end) {
    switch (end) {
        case 'A':
        case 'T':
            return 103;
        case 'G':
        case 'C':
            return 98;
    }
    return 0;
}

}  // namespace

double hexamer_free_energy(std::string_view hexamer) {
    int pairs = 0;
    for (std::size_t i = 0; i + 1 < hexamer.size(); ++i)
        pairs += pair_magnitude_100(hexamer[i], hexamer[i + 1]);
    // Example: AAAAAA has five AA pairs of 100 and two A ends of 103, so (206 - 500) / 100 = -2.94
    // kcal/mol.
    const int ends = end_term_100(hexamer.front()) + end_term_100(hexamer.back());
    return (ends - pairs) / 100.0;
}

std::optional<EndStability> end_stability(std::string_view primer) {
    // Returning here keeps front(), back() and both substr calls within the string.
    if (primer.size() < kEndLength) return std::nullopt;
    const std::string upper = to_upper(primer);
    EndStability e;
    e.five_prime = upper.substr(0, kEndLength);
    e.three_prime = upper.substr(upper.size() - kEndLength);
    e.five_prime_dg = hexamer_free_energy(e.five_prime);
    e.three_prime_dg = hexamer_free_energy(e.three_prime);
    // Only a value above the limit passes, so exactly -5 counts as too stable.
    e.too_stable = !(e.three_prime_dg > kEndStabilityLimit);
    return e;
}

std::vector<std::string> EndStability::lines() const {
    const std::string verdict =
        too_stable ? " kcal/mol. Total free energy is less than -5 Kcal/mol, so 3' end of primer "
                     "is too stable, some danger of unspecific PCR products occurs."
                   : " kcal/mol. Total free energy is  more than -5 Kcal/mol, so 3' end of primer "
                     "is NOT too stable according, primer end is well.";
    // Six lines: the 5' end and its energy, a note, a blank separator, then the 3' end, whose
    // energy line carries the verdict.
    return {five_prime,
            " dG = " + format_general(five_prime_dg) + " kcal/mol.",
            "If present, the highly negative value of free energy is an advantage in 5' end of "
            "primer.",
            "",
            three_prime,
            " dG = " + format_general(three_prime_dg) + verdict};
}

}  // namespace cytomarin
