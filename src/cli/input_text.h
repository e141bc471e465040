#pragma once

#include <string>

namespace cytomarin::cli {

// The whole text of FILE, or of standard input for "-" or no FILE. A file that cannot be
// read stops the action with the system's reason.
std::string read_input_text(const std::string& path);

}  // namespace cytomarin::cli
