/*
 * Lays two oligos over each other from their first letters for display, marking complementary
 * columns with "|".
 */
#include "engine/structure/align_grid.h"

#include <algorithm>

#include "engine/structure/base_pairing.h"
#include "engine/text/letter_case.h"

namespace cytomarin {

std::array<std::string, 3> Align_grid(std::string_view s1, std::string_view s2) {
    std::string first = to_upper(s1);
    std::string second = to_upper(s2);
    std::string marks(std::max(first.size(), second.size()), ' ');
    // Columns past the shorter oligo stay blank, as nothing faces them.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        if (complementary(first[i], second[i])) marks[i] = '|';
    }
    return {std::move(first), std::move(marks), std::move(second)};
}

}  // namespace cytomarin
