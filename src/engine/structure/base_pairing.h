#pragma once

namespace cytomarin {

// Watson-Crick pairing of two upper-case letters: A-T and G-C (either way round).
// Anything else, lower case and ambiguity letters included, does not pair.
inline int pair_points(char a, char b) {
    if ((a == 'A' && b == 'T') || (a == 'T' && b == 'A')) return 2;
    if ((a == 'G' && b == 'C') || (a == 'C' && b == 'G')) return 4;
    return 0;
}

// A, C, G and T as 0 to 3, for tables indexed by base; -1 for anything else.
inline int base_code(char c) {
    switch (c) {
        case 'A':
            return 0;
        case 'C':
            return 1;
        case 'G':
            return 2;
        case 'T':
            return 3;
        default:
            return -1;
    }
}

inline bool complementary(char a, char b) {
    return pair_points(a, b) != 0;
}

}  // namespace cytomarin
