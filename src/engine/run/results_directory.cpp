/*
 * Joins Cytomarin_Results to home, or to "." when home is null or empty.
 */
#include "engine/run/results_directory.h"

namespace cytomarin {

std::filesystem::path default_results_directory(const char* home) {
    return std::filesystem::path(home && *home ? home : ".") / "Cytomarin_Results";
}

}  // namespace cytomarin
