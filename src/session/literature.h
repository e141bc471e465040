#pragma once

#include <string_view>

namespace cytomarin {

// The literature list of the main window's help: the heading "References:" and the
// numbered references, one per line (UTF-8, LF), as data/references.txt holds them.
std::string_view literature_list();

}  // namespace cytomarin
