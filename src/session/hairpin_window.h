#pragma once

#include <optional>

#include "engine/structure/hairpin_tool.h"
#include "session/tool_window.h"

namespace cytomarin {

// "Hairpins": the 3'-end folds of a typed sequence, every complementary pair counted.
class HairpinWindow : public ToolWindow {
  public:
    explicit HairpinWindow(Dialogs& dialogs);

    std::string input;
    // The counts and the grid; nothing before the first analysis or after "Clear".
    std::optional<HairpinToolResult> analysis;
    bool results_visible = false;  // grid, counts and their labels

    void Button1Click();  // "Show hairpins."
    void BitBtn1Click();  // "Clear"
    void Button2Click();  // "Close!"

  private:
    Dialogs& dialogs_;
};

}  // namespace cytomarin
