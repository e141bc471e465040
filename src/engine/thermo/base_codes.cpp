/*
 * Maps each IUPAC nucleotide code to a four-bit mask of the bases it allows, from bit 0 for A up
 * to bit 3 for T, so an ambiguity code is the OR of its bases: R (A or G) is 0b0101 and N sets all
 * four bits.
 */
#include "engine/thermo/base_codes.h"

#include <string>

#include "engine/action_error.h"

namespace cytomarin {

unsigned base_mask(char code) {
    switch (code) {
        case 'A':
        case 'a':
            return 0b0001;
        case 'C':
        case 'c':
            return 0b0010;
        case 'G':
        case 'g':
            return 0b0100;
        case 'T':
        case 't':
            return 0b1000;
        case 'R':
        case 'r':
            return 0b0101;
        case 'Y':
        case 'y':
            return 0b1010;
        case 'S':
        case 's':
            return 0b0110;
        case 'W':
        case 'w':
            return 0b1001;
        case 'K':
        case 'k':
            return 0b1100;
        case 'M':
        case 'm':
            return 0b0011;
        case 'B':
        case 'b':
            return 0b1110;
        case 'D':
        case 'd':
            return 0b1101;
        case 'H':
        case 'h':
            return 0b1011;
        case 'V':
        case 'v':
            return 0b0111;
        case 'N':
        case 'n':
            return 0b1111;
        // Any other character, including a digit, a gap sign or U, throws ActionError naming it.
        default:
            throw ActionError("'" + std::string(1, code) + "' is no nucleotide code");
    }
}

}  // namespace cytomarin
