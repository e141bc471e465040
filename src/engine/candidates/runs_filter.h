#pragma once

#include <string_view>

namespace cytomarin {

// Runs and base composition of a candidate: no run of eight identical bases, shorter runs
// of A, T or G only where the candidate is long enough to carry them, and a GC share
// above 0 and below 60 %. True means the candidate passes.
bool Runs_filter(std::string_view candidate);

}  // namespace cytomarin
