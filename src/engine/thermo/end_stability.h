#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cytomarin {

// A 3' end at or below this free energy (kcal/mol) holds on too well: it may prime where
// only its end matches.
inline constexpr double kEndStabilityLimit = -5;
inline constexpr std::size_t kEndLength = 6;
inline constexpr std::string_view kEndTooShortMessage =
    "The primer must hold at least six letters: its ends are its first and last six.";

// Nearest-neighbour free energy (kcal/mol, 37 degrees) of six letters read 5' to 3': the
// end terms of its first and last letter less its five neighbour pairs. A letter other
// than A, C, G, T adds nothing, neither its pairs nor its end term.
double hexamer_free_energy(std::string_view hexamer);

// The stability of a primer's two ends, upper-cased, nothing removed.
struct EndStability {
    std::string five_prime;   // the first six letters
    std::string three_prime;  // the last six letters
    double five_prime_dg = 0;
    double three_prime_dg = 0;
    bool too_stable = false;  // of the 3' end only

    // The lines of the result.
    std::vector<std::string> lines() const;
};

// Nothing for a primer of fewer than six letters.
std::optional<EndStability> end_stability(std::string_view primer);

}  // namespace cytomarin
