#include "engine/setup/design_strand.h"

#include <algorithm>

namespace cytomarin {
namespace {

char complement_letter(char c) {
    switch (c) {
        case 'A': return 'T';
        case 'T': return 'A';
        case 'C': return 'G';
        case 'G': return 'C';
        case 'U': return 'A';
        case 'R': return 'Y';
        case 'Y': return 'R';
        case 'K': return 'M';
        case 'M': return 'K';
        case 'B': return 'V';
        case 'V': return 'B';
        case 'D': return 'H';
        case 'H': return 'D';
        case 'a': return 't';
        case 't': return 'a';
        case 'c': return 'g';
        case 'g': return 'c';
        case 'u': return 'a';
        case 'r': return 'y';
        case 'y': return 'r';
        case 'k': return 'm';
        case 'm': return 'k';
        case 'b': return 'v';
        case 'v': return 'b';
        case 'd': return 'h';
        case 'h': return 'd';
        default: return c;
    }
}

}  // namespace

std::vector<DesignStrand> strands_of(StrandChoice choice) {
    switch (choice) {
        case StrandChoice::Top:
            return {DesignStrand::Top};
        case StrandChoice::Bottom:
            return {DesignStrand::Bottom};
        case StrandChoice::Both:
            return {DesignStrand::Top, DesignStrand::Bottom};
    }
    return {DesignStrand::Top};
}

char strand_sign(DesignStrand strand) {
    return strand == DesignStrand::Top ? '+' : '-';
}

std::string reverse_complement_text(std::string_view text) {
    std::string reversed(text.rbegin(), text.rend());
    for (std::size_t i = 0; i < reversed.size(); ++i) {
        if (reversed[i] == '\n' && i + 1 < reversed.size() && reversed[i + 1] == '\r') {
            std::swap(reversed[i], reversed[i + 1]);
            ++i;
            continue;
        }
        reversed[i] = complement_letter(reversed[i]);
    }
    return reversed;
}

}  // namespace cytomarin
