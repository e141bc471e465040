#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "session/composition_windows.h"
#include "session/conditions_dialog.h"
#include "session/design_window.h"
#include "session/design_window_host.h"
#include "session/dialogs.h"
#include "session/end_stability_window.h"
#include "session/hairpin_window.h"
#include "session/main_window.h"
#include "session/nearest_neighbor_window.h"
#include "session/pairing_windows.h"
#include "session/progress_window.h"
#include "session/sequence_windows.h"
#include "session/tm_calculator_windows.h"
#include "session/tool_window.h"

namespace cytomarin {

// The tool windows, in the order the program creates them.
enum class Tool {
    DotPlot,
    Complementarity,
    Hairpins,
    ReverseComplement,
    AcgtFilter,
    SequenceFinder,
    EndStability,
    TmChoice,
    WetmurSninsky,
    BoltonMcCarthyRychlik,
    WallaceIkatura,
    GcContent,
    BaseCount,
    NearestNeighbor,
};
inline constexpr std::size_t kToolCount = 14;

// Every window of the program, headless, and how they meet: the main window chooses a
// design window; a design window's run hides the main window behind the progress window.
class Desktop : private DesignWindowHost {
    // Made first: the main window refers to them.
    std::array<std::unique_ptr<DesignWindow>, 4> designs_;

  public:
    // Runs a design run's work; the desktop program passes one that uses a worker thread.
    using Executor = std::function<void(const std::function<void()>&)>;

    // `make_check`: the design windows' check against a converted genome.
    Desktop(Dialogs& dialogs, std::filesystem::path results_directory, Executor executor = {},
            const PairCheckFactory& make_check = {});
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    MainWindow main;
    ProgressWindow progress;

    DotPlotWindow dot_plot;
    ComplementarityWindow complementarity;
    HairpinWindow hairpins;
    ReverseComplementWindow reverse_complement;
    AcgtFilterWindow acgt_filter;
    SequenceFinderWindow sequence_finder;
    EndStabilityWindow end_stability;
    WetmurSninskyWindow wetmur_sninsky;
    BoltonMcCarthyRychlikWindow bolton_mccarthy_rychlik;
    WallaceIkaturaWindow wallace_ikatura;
    TmChooserWindow tm_chooser;
    GcContentWindow gc_content;
    BaseCountWindow base_count;
    NearestNeighborWindow nearest_neighbor;

    DesignWindow& design(TDesignVariant variant);
    ToolWindow& tool(Tool which);
    bool running() const { return running_; }

    // Object names of the 24 windows in the order the program creates them.
    std::vector<std::string_view> window_order();

  private:
    void design_window_closed() override;
    void close_progress_window() override;
    void run_begins() override;
    void execute(const std::function<void()>& work) override;
    void run_ends() override;

    Executor executor_;
    bool running_ = false;
};

}  // namespace cytomarin
