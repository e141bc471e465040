/*
 * Reduces pasted text to upper-case A, C, G and T, and records where removed letters broke it so
 * that stretches across them can be refused. It also maps kept bases back to raw offsets, tells
 * texts without bases, and mirrors gaps for the other strand.
 */
#include "engine/setup/sequence_cleaning.h"

#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

bool is_base(char upper) {
    return upper == 'A' || upper == 'C' || upper == 'G' || upper == 'T';
}

}  // namespace

std::string Clean_sequence(std::string_view raw_text) {
    return clean_with_gaps(raw_text).sequence;
}

CleanedText clean_with_gaps(std::string_view raw_text) {
    CleanedText result;
    result.sequence.reserve(raw_text.size());
    bool letter_removed = false;  // since the last kept base
    for (const char c : raw_text) {
        const char upper = upper_letter(c);
        if (is_base(upper)) {
            const std::size_t here = result.sequence.size();
            // A gap is recorded only between two kept bases: here > 0 drops letters before the
            // first base, and letters after the last never reach a push. Example: "ACNNGT" gives
            // ACGT, gaps {2}, removed_letters 2.
            if (letter_removed && here > 0) result.gaps.push_back(here);
            letter_removed = false;
            result.sequence.push_back(upper);
        } else if (is_letter(c)) {
            letter_removed = true;
            ++result.removed_letters;
        }
    }
    return result;
}

std::vector<std::size_t> kept_offsets(std::string_view raw_text) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < raw_text.size(); ++i) {
        if (is_base(upper_letter(raw_text[i]))) offsets.push_back(i);
    }
    return offsets;
}

bool holds_no_bases(std::string_view raw_text) {
    bool holds_something = false;
    for (const char c : raw_text) {
        if (is_base(upper_letter(c))) return false;
        // Only blanks, tabs and line breaks count as nothing, so an empty or blank text gives
        // false.
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') holds_something = true;
    }
    return holds_something;
}

std::vector<std::size_t> mirrored_gaps(const std::vector<std::size_t>& gaps, std::size_t length) {
    // A gap between bases g - 1 and g lies between n - g and n - g - 1 when read backwards.
    std::vector<std::size_t> mirrored;
    mirrored.reserve(gaps.size());
    // Walking the gaps backwards keeps the result ascending: gaps {1, 3} in 5 bases become {2, 4}.
    for (auto g = gaps.rbegin(); g != gaps.rend(); ++g)
        mirrored.push_back(length - *g);
    return mirrored;
}

}  // namespace cytomarin
