/*
 * Two primer-pairing tools. DotPlotWindow runs primer_dot_plot on two typed primers, says when
 * they do not anneal, and saves the matrix picture through a writer the caller passes in.
 * ComplementarityWindow lays two sequences side by side with Align_grid in three rows of fixed
 * width.
 */
#include "session/pairing_windows.h"

#include "engine/structure/align_grid.h"
#include "engine/structure/dot_plot.h"

namespace cytomarin {

DotPlotWindow::DotPlotWindow(Dialogs& dialogs)
    : ToolWindow("Tdot_plot_form", "dot_plot_form"), dialogs_(dialogs) {}

void DotPlotWindow::show_complementarity() {
    const std::optional<std::string> one = read_oligo(dialogs_, first);
    // The second box is read only when the first one reads, so at most one refusal arises; either
    // failure drops the previous analysis.
    const std::optional<std::string> other = one ? read_oligo(dialogs_, second) : std::nullopt;
    if (!other) {
        analysis.reset();
        results_visible = false;
        return;
    }
    run_tool_action(dialogs_, [&] {
        analysis = primer_dot_plot(*one, *other);
        // A pair that does not anneal is still shown; the message only informs.
        if (!analysis->annealing()) {
            dialogs_.show_message({MessageKind::Plain, std::string(kNotAnnealingMessage)});
        }
        results_visible = true;
    });
}

void DotPlotWindow::clear_primers() {
    // Leaves the analysis and its visibility untouched; clear_all also drops the analysis.
    first.clear();
    second.clear();
}

void DotPlotWindow::clear_all() {
    clear_primers();
    analysis.reset();
}

void DotPlotWindow::close_window() {
    clear_all();
    close();
}

void DotPlotWindow::save_as(
    const std::function<void(const std::filesystem::path&)>& write_picture) {
    // A cancelled dialog writes nothing; otherwise the path is handed to write_picture as the
    // dialog returns it.
    const auto path = dialogs_.choose_file({FileDialogKind::SavePicture, "bmp file|*.bmp", {}});
    if (!path) return;
    run_tool_action(dialogs_, [&] { write_picture(*path); });
}

ComplementarityWindow::ComplementarityWindow(Dialogs& dialogs)
    : ToolWindow("Tcomplementarity_form", "complementarity_form"), dialogs_(dialogs) {}

void ComplementarityWindow::find_complementarity() {
    const std::optional<std::string> one = read_oligo(dialogs_, first);
    const std::optional<std::string> other = one ? read_oligo(dialogs_, second) : std::nullopt;
    if (!other) {
        grid = {};
        grid_visible = false;
        return;
    }
    grid = Align_grid(*one, *other);
    // Each row is padded with spaces or cut to 40 columns, so a longer alignment loses its tail.
    for (auto& row : grid)
        row.resize(kComplementarityColumns, ' ');
    grid_visible = true;
}

void ComplementarityWindow::clear_all() {
    grid = {};
    first.clear();
    second.clear();
}

}  // namespace cytomarin
