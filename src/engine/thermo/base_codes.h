#pragma once

namespace cytomarin {

// The bases a nucleotide code stands for, one bit each: A, C, G, T (the order of
// nn::Base). Either case; any other character stops the action.
unsigned base_mask(char code);

}  // namespace cytomarin
