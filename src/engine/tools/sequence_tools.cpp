/*
 * Sequence utilities over a pasted text. acgt_only keeps the letters base_code accepts, and
 * left_out_note counts the letters it rejects. The reversing, complementing and search helpers
 * work on upper-cased copies.
 */
#include "engine/tools/sequence_tools.h"

#include <algorithm>

#include "engine/structure/base_pairing.h"
#include "engine/structure/complement.h"
#include "engine/text/letter_case.h"

namespace cytomarin {

std::string acgt_only(std::string_view text) {
    std::string kept;
    for (char c : text) {
        c = upper_letter(c);
        if (base_code(c) >= 0) kept += c;
    }
    return kept;
}

std::string left_out_note(std::string_view text) {
    std::size_t left_out = 0;
    for (const char c : text) {
        const char upper = upper_letter(c);
        // Only letters A to Z are counted, so blanks, digits and line breaks that acgt_only also
        // drops go unmentioned.
        if (upper >= 'A' && upper <= 'Z' && base_code(upper) < 0) ++left_out;
    }
    if (left_out == 0) return {};
    return left_out == 1
               ? "1 letter other than A, C, G and T was left out."
               : std::to_string(left_out) + " letters other than A, C, G and T were left out.";
}

std::string reverse_complement_of_bases(std::string_view text) {
    return Rev_compl(acgt_only(text));
}

std::string just_reverse(std::string_view text) {
    std::string reversed = to_upper(text);
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

std::string just_complement(std::string_view text) {
    return Compl(to_upper(text));
}

std::optional<Occurrence> find_first(std::string_view text, std::string_view query) {
    if (query.empty()) return std::nullopt;
    const auto at = to_upper(text).find(to_upper(query));
    if (at == std::string::npos) return std::nullopt;
    // The length is the query's own size. For example, "gc" in "aaGCt" gives start 2 and length 2.
    return Occurrence{at, query.size()};
}

}  // namespace cytomarin
