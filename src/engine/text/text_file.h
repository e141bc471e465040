#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cytomarin {

// The whole content of a file as it stands. A file that cannot be read stops the action
// with the system's reason ("PATH: No such file or directory").
std::string read_text_file(const std::filesystem::path& path);

// Replaces a file's content with `text`. The text goes to a new file beside it that then
// takes the old one's place, so a failure (a full disk, a folder without rights) leaves
// the old file as it was and stops the action with the system's reason.
void write_text_file(const std::filesystem::path& path, std::string_view text);

}  // namespace cytomarin
