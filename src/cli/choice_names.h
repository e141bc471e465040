#pragma once

#include <string>
#include <vector>

namespace cytomarin::cli {

// The names the command line accepts, taken from the engine's own tables.
std::vector<std::string> variant_names();
std::vector<std::string> formula_names();

// "a, b or c", for help texts.
std::string listed(const std::vector<std::string>& names);

}  // namespace cytomarin::cli
