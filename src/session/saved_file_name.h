#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace cytomarin {

// The file a save dialog's answer stands for. A name that ends in none of the filter's
// extensions gets the extension of the type chosen ("map" with "PNG picture|*.png"
// chosen: "map.png"), so that the type decides what is written; a name that ends in one
// of them keeps it, as typed. `filter` lists description and pattern pairs joined by "|"
// ("SVG picture|*.svg|PNG picture|*.png"); `chosen_type` counts its pairs from 0. A type
// without an extension ("*") adds none.
std::filesystem::path saved_file_name(const std::filesystem::path& chosen, std::string_view filter,
                                      std::size_t chosen_type);

}  // namespace cytomarin
