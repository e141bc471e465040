#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

// The oligo that an oligo tool (the Tm calculators, end stability, hairpins, dot plot,
// complementarity) reads from a typed text: upper-cased, without the blanks and line
// breaks a pasted or wrapped primer brings. Nucleotide codes only: A, C, G, T and the
// ambiguity letters R, Y, S, W, K, M, B, D, H, V, N, which the designs print and the tools
// count as their routines do. Any other character stops the action with
// "'TEXT' holds letters other than nucleotide codes.": a word is no primer.
std::string oligo_of(std::string_view text);

}  // namespace cytomarin
