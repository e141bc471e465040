#include "engine/setup/foreign_letters.h"

#include <cctype>

namespace cytomarin {
namespace {

constexpr std::string_view kNucleotideCodes = "ACGTURYSWKMBDHVN";
constexpr std::size_t kShownLetters = 3;

bool foreign(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) return true;
    return std::isalpha(byte) &&
           kNucleotideCodes.find(static_cast<char>(std::toupper(byte))) == kNucleotideCodes.npos;
}

}  // namespace

ForeignLetters foreign_letters(std::string_view raw_text) {
    ForeignLetters found;
    bool header = false;
    bool line_start = true;
    for (const char c : raw_text) {
        if (line_start) header = c == '>';
        line_start = c == '\n' || c == '\r';
        if (header || !foreign(c)) continue;
        ++found.count;
        // Only ASCII letters are shown: a byte of another alphabet on its own is no letter.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) continue;
        const char shown = static_cast<char>(std::toupper(byte));
        if (found.first.size() < kShownLetters && found.first.find(shown) == std::string::npos) {
            found.first += shown;
        }
    }
    return found;
}

}  // namespace cytomarin
