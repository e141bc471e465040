/*
 * Complements bases one for one, reversed or not, leaving other characters unchanged.
 * ShortComplement writes into a 64-character array, using a heap string only for longer input.
 */
#include "engine/structure/complement.h"

#include <algorithm>

namespace cytomarin {

char complement_base(char base) {
    switch (base) {
        case 'A':
            return 'T';
        case 'T':
            return 'A';
        case 'C':
            return 'G';
        case 'G':
            return 'C';
        default:
            return base;
    }
}

std::string Compl(std::string_view sequence) {
    std::string result(sequence.size(), ' ');
    std::transform(sequence.begin(), sequence.end(), result.begin(), complement_base);
    return result;
}

ShortComplement::ShortComplement(std::string_view sequence) : size_(sequence.size()) {
    char* out = local_.data();
    // data_ points into this object's own storage, so a copy would still point at the original's;
    // copying is therefore deleted.
    if (sequence.size() > local_.size()) {
        heap_.resize(sequence.size());
        out = heap_.data();
    }
    std::transform(sequence.begin(), sequence.end(), out, complement_base);
    data_ = out;
}

std::string Rev_compl(std::string_view sequence) {
    std::string result(sequence.size(), ' ');
    std::transform(sequence.rbegin(), sequence.rend(), result.begin(), complement_base);
    return result;
}

}  // namespace cytomarin
