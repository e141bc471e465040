/*
 * Scans a pasted text once, skipping header lines, and counts characters outside the nucleotide
 * codes while collecting a few distinct ones to show.
 */
#include "engine/setup/foreign_letters.h"

#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

constexpr std::string_view kNucleotideCodes = "ACGTURYSWKMBDHVN";
constexpr std::size_t kShownLetters = 3;

bool foreign(char c) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
    return is_letter(c) && kNucleotideCodes.find(upper_letter(c)) == kNucleotideCodes.npos;
}

}  // namespace

ForeignLetters foreign_letters(std::string_view raw_text) {
    ForeignLetters found;
    bool header = false;
    bool line_start = true;
    for (const char c : raw_text) {
        // A line's first character decides whether it is a header, and that holds until the next
        // line break; a CR or an LF each starts a new line.
        if (line_start) header = c == '>';
        line_start = c == '\n' || c == '\r';
        if (header || !foreign(c)) continue;
        ++found.count;
        // Only ASCII letters are shown, as every reader's terminal shows them.
        if (static_cast<unsigned char>(c) >= 0x80) continue;
        const char shown = upper_letter(c);
        // Duplicates are compared after upper-casing, so "x" and "X" are shown once.
        if (found.first.size() < kShownLetters && found.first.find(shown) == std::string::npos) {
            found.first += shown;
        }
    }
    return found;
}

}  // namespace cytomarin
