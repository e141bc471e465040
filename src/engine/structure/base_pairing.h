#pragma once

namespace cytomarin {

// Watson-Crick pairing of two upper-case letters: A-T and G-C (either way round).
// Anything else, lower case and ambiguity letters included, does not pair.
inline int pair_points(char a, char b) {
    if ((a == 'A' && b == 'T') || (a == 'T' && b == 'A')) return 2;
    if ((a == 'G' && b == 'C') || (a == 'C' && b == 'G')) return 4;
    return 0;
}

inline bool complementary(char a, char b) {
    return pair_points(a, b) != 0;
}

}  // namespace cytomarin
