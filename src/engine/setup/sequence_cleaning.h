#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

// The raw text upper-cased, keeping only A, C, G and T in their order: digits, blanks,
// line breaks, N, U and the ambiguity letters all go.
std::string Clean_sequence(std::string_view raw_text);

}  // namespace cytomarin
