#pragma once

#include <string_view>

namespace cytomarin {

// The seven example records of the "example" view: synthetic plant-like sequences of 600
// bases, lines ending in LF.
std::string_view example_records();

}  // namespace cytomarin
