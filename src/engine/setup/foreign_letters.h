#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cytomarin {

// The characters of a pasted text that no nucleotide code uses, outside header lines:
// letters other than A, C, G, T, U, R, Y, S, W, K, M, B, D, H, V and N in either case,
// and characters outside ASCII. Digits, blanks and punctuation are a sequence's layout
// (numbered lines, a copied alignment) and not counted; words are what this finds.
struct ForeignLetters {
    std::size_t count = 0;
    std::string first;  // the first three ASCII letters that differ, upper-cased
};
ForeignLetters foreign_letters(std::string_view raw_text);

}  // namespace cytomarin
