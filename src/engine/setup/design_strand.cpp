/*
 * Reverse-complements texts while keeping their line layout, and maps strand choices to the
 * strands designed and their signs.
 */
#include "engine/setup/design_strand.h"

#include <algorithm>

namespace cytomarin {
namespace {

// Each letter above its complement: bases and ambiguity codes, in both cases. U stays U,
// a removed letter on either strand.
constexpr std::string_view kLetters = "ACGTRYKMBVDHacgtrykmbvdh";
constexpr std::string_view kComplements = "TGCAYRMKVBHDtgcayrmkvbhd";

char complement_letter(char c) {
    // Characters outside the table, such as U, N, digits or line breaks, come back unchanged.
    const std::size_t at = kLetters.find(c);
    return at == std::string_view::npos ? c : kComplements[at];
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

std::string reverse_complement_in_layout(std::string_view text) {
    std::string reversed(text.rbegin(), text.rend());
    for (std::size_t i = 0; i < reversed.size(); ++i) {
        // Reversing turns each CR LF into LF CR; swapping the pair back and skipping past it
        // restores CR LF. Example: "AC\r\nG" reverses to "G\n\rCA" and comes out as "C\r\nGT".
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
