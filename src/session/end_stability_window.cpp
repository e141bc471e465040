/*
 * Drives the end-stability tool window. count reads the typed primer through read_oligo and asks
 * end_stability for the free energies of the primer's two ends. It then fills the two end boxes
 * and the line box. clear empties the input and all results, and print copies the result lines
 * into the main window's output box. The window keeps references to the dialogs and the main
 * window for its whole life.
 */
#include "session/end_stability_window.h"

#include "engine/thermo/end_stability.h"

namespace cytomarin {

EndStabilityWindow::EndStabilityWindow(Dialogs& dialogs, MainWindow& main)
    : ToolWindow("TTD_form", "TD_form"), dialogs_(dialogs), main_(main) {}

void EndStabilityWindow::count() {
    const std::optional<std::string> oligo = read_oligo(dialogs_, primer);
    // A refused oligo empties and hides every result, so no earlier numbers stay beside input they
    // no longer belong to.
    if (!oligo) {
        five_prime_box.clear();
        three_prime_box.clear();
        result_box.clear();
        results_visible = false;
        return;
    }
    const auto ends = end_stability(*oligo);
    // When end_stability gives nothing, the earlier results are left as they were and only the
    // warning is shown.
    if (!ends) {
        dialogs_.show_message({MessageKind::Warning, std::string(kEndTooShortMessage)});
        return;
    }
    five_prime_box = ends->five_prime;
    three_prime_box = ends->three_prime;
    result_box.clear();
    for (const auto& line : ends->lines())
        result_box.add(line);
    results_visible = true;
}

void EndStabilityWindow::clear() {
    primer.clear();
    five_prime_box.clear();
    three_prime_box.clear();
    result_box.clear();
}

void EndStabilityWindow::print() {
    // Nothing checks that a count has run: with an empty result box, only the heading is appended.
    main_.append_output("Total free energy of primer\xb4s ends\r\n" + result_box.text);
    dialogs_.show_message(
        {MessageKind::Plain,
         "Output of this subprogram has been added to main window in main form."});
}

}  // namespace cytomarin
