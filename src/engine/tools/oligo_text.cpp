/*
 * Cleans a typed oligo: blanks and line breaks are dropped, and every other character is
 * upper-cased and kept if it is a nucleotide code. The first character that is not a code stops
 * the whole text with an ActionError quoting it.
 */
#include "engine/tools/oligo_text.h"

#include "engine/action_error.h"
#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

constexpr std::string_view kNucleotideCodes = "ACGTRYSWKMBDHVN";

bool blank_or_line_break(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string oligo_of(std::string_view text) {
    std::string oligo;
    oligo.reserve(text.size());
    for (const char c : text) {
        if (blank_or_line_break(c)) continue;
        // The lookup uses the upper-cased character, so lower-case codes pass.
        if (kNucleotideCodes.find(upper_letter(c)) == std::string_view::npos) {
            throw ActionError("'" + std::string(text) +
                              "' holds letters other than nucleotide codes.");
        }
        oligo.push_back(upper_letter(c));
    }
    return oligo;
}

}  // namespace cytomarin
