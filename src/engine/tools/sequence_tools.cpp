#include "engine/tools/sequence_tools.h"

#include <algorithm>

#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

char complement_letter(char c) {
    switch (c) {
        case 'A':
            return 'T';
        case 'T':
            return 'A';
        case 'C':
            return 'G';
        case 'G':
            return 'C';
    }
    return c;
}

}  // namespace

std::string acgt_only(std::string_view text) {
    std::string kept;
    for (char c : text) {
        c = upper_letter(c);
        if (c == 'A' || c == 'C' || c == 'G' || c == 'T') kept += c;
    }
    return kept;
}

std::string reverse_complement_of_text(std::string_view text) {
    std::string bases = just_complement(acgt_only(text));
    std::reverse(bases.begin(), bases.end());
    return bases;
}

std::string just_reverse(std::string_view text) {
    std::string reversed = to_upper(text);
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

std::string just_complement(std::string_view text) {
    std::string complemented = to_upper(text);
    for (char& c : complemented)
        c = complement_letter(c);
    return complemented;
}

std::optional<Occurrence> find_first(std::string_view text, std::string_view query) {
    if (query.empty()) return std::nullopt;
    const auto at = to_upper(text).find(to_upper(query));
    if (at == std::string::npos) return std::nullopt;
    return Occurrence{at, query.size()};
}

}  // namespace cytomarin
