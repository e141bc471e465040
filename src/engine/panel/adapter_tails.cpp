/*
 * Reads the adapter tails a person names: one of two exact keywords, or two comma-separated runs
 * of IUPAC nucleotide letters, upper-cased with U read as T. Any other text gives none, and
 * tails_fault words the error.
 */
#include "engine/panel/adapter_tails.h"

#include <algorithm>
#include <cctype>

namespace cytomarin {
namespace {

// A tail in upper case, or none when it holds a letter that is no nucleotide code.
std::optional<std::string> tail_letters(std::string_view text) {
    std::string tail;
    for (const char c : text) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Empty text yields an empty tail, which is accepted.
        if (std::string_view("ACGTURYSWKMBDHVN").find(upper) == std::string_view::npos)
            return std::nullopt;
        tail.push_back(upper == 'U' ? 'T' : upper);
    }
    return tail;
}

}  // namespace

std::optional<AdapterTails> read_adapter_tails(std::string_view text) {
    if (text == "illumina")
        return AdapterTails{std::string(kIlluminaForwardTail), std::string(kIlluminaReverseTail)};
    if (text == "none") return AdapterTails{};
    // The keywords match case-sensitively, so "Illumina" falls through to here and fails for want
    // of a comma. "A,C,G" fails as well, while "," gives two empty tails.
    if (std::count(text.begin(), text.end(), ',') != 1) return std::nullopt;
    const std::size_t comma = text.find(',');
    const auto forward = tail_letters(text.substr(0, comma));
    const auto reverse = tail_letters(text.substr(comma + 1));
    if (!forward || !reverse) return std::nullopt;
    return AdapterTails{*forward, *reverse};
}

std::string tails_fault(std::string_view text) {
    return "give illumina, none, or FWD,REV in nucleotide letters, not '" + std::string(text) + "'";
}

}  // namespace cytomarin
