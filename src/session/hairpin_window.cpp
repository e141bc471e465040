/*
 * Runs the hairpin tool. Button1Click reads the oligo, refuses one shorter than
 * kHairpinToolShortestInput with a warning, and otherwise stores hairpin_tool_analysis's result.
 * BitBtn1Click empties the input and the analysis, and Button2Click closes the window.
 */
#include "session/hairpin_window.h"

namespace cytomarin {

HairpinWindow::HairpinWindow(Dialogs& dialogs)
    : ToolWindow("THairpin_Form1", "Hairpins"), dialogs_(dialogs) {}

void HairpinWindow::Button1Click() {
    const std::optional<std::string> oligo = read_oligo(dialogs_, input);
    if (!oligo) {
        analysis.reset();
        results_visible = false;
        return;
    }
    // A too-short oligo keeps the previous analysis and its visibility unchanged.
    if (oligo->size() < kHairpinToolShortestInput) {
        dialogs_.show_message({MessageKind::Warning, std::string(kHairpinToolTooShortMessage)});
        return;
    }
    analysis = hairpin_tool_analysis(*oligo);
    results_visible = true;
}

void HairpinWindow::BitBtn1Click() {
    input.clear();
    analysis.reset();
}

void HairpinWindow::Button2Click() {
    close();
}

}  // namespace cytomarin
