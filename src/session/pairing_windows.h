#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/structure/primer_dot_plot.h"
#include "session/tool_window.h"

namespace cytomarin {

// "dot_plot_form": the pairing of two typed primers, the second read backwards.
class DotPlotWindow : public ToolWindow {
  public:
    explicit DotPlotWindow(Dialogs& dialogs);

    static constexpr std::string_view kResultLabel =
        "The best annelaling start form x. base and reachs y points.";
    static constexpr std::string_view kValuesLabel =
        "values: 4 point for CG and GC bond, 2 points for AT or TA bond";

    std::string first;
    std::string second;
    // The matrix, the drawing and the result line of the last analysis.
    std::optional<PrimerDotPlot> analysis;
    bool results_visible = false;

    void show_complementarity();
    void clear_primers();
    void clear_all();
    void close_window();  // "Close": as "Clear all.", then hidden
    // "save as": the matrix picture, written by `write_picture` (the view draws it) to a
    // file the person chooses; a failure to write is shown.
    void save_as(const std::function<void(const std::filesystem::path&)>& write_picture);

  private:
    Dialogs& dialogs_;
};

inline constexpr std::size_t kComplementarityColumns = 40;

// "complementarity_form": two sequences side by side from their first letters.
class ComplementarityWindow : public ToolWindow {
  public:
    explicit ComplementarityWindow(Dialogs& dialogs);

    std::string first;
    std::string second;
    // The three rows of the grid (40 columns): first sequence, marks, second sequence.
    std::array<std::string, 3> grid;
    bool grid_visible = false;

    void find_complementarity();
    void clear_all();

  private:
    Dialogs& dialogs_;
};

}  // namespace cytomarin
