#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/action_error.h"
#include "session/dialogs.h"

namespace cytomarin {

// What every stand-alone tool window has: its names and whether it is shown. It is
// shown from the main window's menu as the person last left it and hidden by its own
// close button; its contents stay while it is hidden.
struct ToolWindow {
    ToolWindow(std::string_view name, std::string_view title) : object_name(name), caption(title) {}
    virtual ~ToolWindow() = default;

    std::string_view object_name;
    std::string_view caption;
    bool visible = false;

    void close() { visible = false; }
};

// A box that a routine fills line by line: each line followed by CR LF. A line always
// starts a line of its own, also after a text that lost its last line break.
struct LineBox {
    std::string text;
    void add(std::string_view line) {
        if (!text.empty() && !text.ends_with("\r\n")) text += "\r\n";
        text += line;
        text += "\r\n";
    }
    void clear() { text.clear(); }
};

// Runs a tool's action; an error that stops it is shown as an error box and the action
// ends there, leaving what it had done.
template <typename Action>
void run_tool_action(Dialogs& dialogs, Action&& action) {
    try {
        action();
    } catch (const ActionError& error) {
        dialogs.show_message({MessageKind::Error, error.what()});
    }
}

// The oligo an oligo tool reads from one of its boxes, or nothing when the box holds
// something other than nucleotide codes: then the refusal is shown, and the window shows
// no earlier result beside it.
std::optional<std::string> read_oligo(Dialogs& dialogs, std::string_view text);

}  // namespace cytomarin
