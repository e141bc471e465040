#pragma once

#include <string_view>

namespace cytomarin {

// A stand-alone tool window as the main window's menu sees it: shown as the person last
// left it, hidden by its own close button. Its contents are its own model's.
struct ToolWindow {
    std::string_view object_name;
    std::string_view caption;
    bool visible = false;
};

}  // namespace cytomarin
