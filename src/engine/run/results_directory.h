#pragma once

#include <filesystem>

namespace cytomarin {

// Where batch runs write their result files unless told otherwise: Cytomarin_Results in
// the user's home directory `home` (the working directory when there is none).
std::filesystem::path default_results_directory(const char* home);

}  // namespace cytomarin
