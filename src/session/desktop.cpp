/*
 * Builds the program's windows, owns the four design windows and is the host those windows call
 * back into. Construction order matters: the design windows are made before the main window, which
 * receives raw pointers to them. Only after every member exists does each design window get the
 * desktop attached as its host. A run goes through run_begins, execute and run_ends, which set the
 * running flag and swap the main window for the progress window and back.
 */
#include "session/desktop.h"

#include "session/design_window_texts.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// The pointers do not own their windows; they stay valid as long as designs_, which the desktop
// keeps for its whole life.
std::array<DesignWindow*, 4> pointers(const std::array<std::unique_ptr<DesignWindow>, 4>& w) {
    return {w[0].get(), w[1].get(), w[2].get(), w[3].get()};
}

std::array<std::unique_ptr<DesignWindow>, 4> make_design_windows(
    Dialogs& dialogs, const std::filesystem::path& results_directory,
    const PairCheckFactory& make_check) {
    std::array<std::unique_ptr<DesignWindow>, 4> windows;
    // Each window goes into the slot given by its variant's value, the same index design() reads.
    for (V variant : kAllVariants) {
        windows[static_cast<std::size_t>(variant)] =
            std::make_unique<DesignWindow>(variant, dialogs, results_directory, make_check);
    }
    return windows;
}

}  // namespace

// Members are built in declaration order, not in the order of this list. designs_ is declared
// above main, so the pointers exist first, and the three calculator windows come before
// tm_chooser, which is given references to them.
Desktop::Desktop(Dialogs& dialogs, std::filesystem::path results_directory, Executor executor,
                 const PairCheckFactory& make_check)
    : designs_(make_design_windows(dialogs, results_directory, make_check)),
      main(dialogs, pointers(designs_)),
      dot_plot(dialogs),
      complementarity(dialogs),
      hairpins(dialogs),
      sequence_finder(dialogs),
      end_stability(dialogs, main),
      wetmur_sninsky(dialogs),
      bolton_mccarthy_rychlik(dialogs),
      wallace_ikatura(dialogs),
      tm_chooser(dialogs, wetmur_sninsky, bolton_mccarthy_rychlik, wallace_ikatura),
      base_count(dialogs),
      nearest_neighbor(dialogs),
      executor_(std::move(executor)) {
    // Attached in the body, after every member is built, so a design window never sees a
    // half-built host.
    for (auto& window : designs_)
        window->attach_host(*this);
}

DesignWindow& Desktop::design(TDesignVariant variant) {
    return *designs_[static_cast<std::size_t>(variant)];
}

ToolWindow& Desktop::tool(Tool which) {
    switch (which) {
        case Tool::DotPlot:
            return dot_plot;
        case Tool::Complementarity:
            return complementarity;
        case Tool::Hairpins:
            return hairpins;
        case Tool::ReverseComplement:
            return reverse_complement;
        case Tool::AcgtFilter:
            return acgt_filter;
        case Tool::SequenceFinder:
            return sequence_finder;
        case Tool::EndStability:
            return end_stability;
        case Tool::TmChoice:
            return tm_chooser;
        case Tool::WetmurSninsky:
            return wetmur_sninsky;
        case Tool::BoltonMcCarthyRychlik:
            return bolton_mccarthy_rychlik;
        case Tool::WallaceIkatura:
            return wallace_ikatura;
        case Tool::GcContent:
            return gc_content;
        case Tool::NearestNeighbor:
            return nearest_neighbor;
        case Tool::BaseCount:
            // BaseCount breaks out of the switch and, like any value not listed, ends at
            // base_count.
            break;
    }
    return base_count;
}

std::vector<std::string_view> Desktop::window_order() {
    // 1 + 2 + 1 + 11 + 4 + 3 + 1 + 1 gives the 24 names. The plant-selective conditions dialog
    // sits among the tools, while the other three conditions dialogs follow the design windows.
    std::vector<std::string_view> order{"TInterface_form1"};
    const auto tool_name = [this](Tool t) { return tool(t).object_name; };
    for (Tool t : {Tool::DotPlot, Tool::Complementarity})
        order.push_back(tool_name(t));
    order.push_back(variant_captions(V::PlantSelective).conditions_name);
    for (Tool t :
         {Tool::Hairpins, Tool::ReverseComplement, Tool::AcgtFilter, Tool::SequenceFinder,
          Tool::EndStability, Tool::TmChoice, Tool::WetmurSninsky, Tool::BoltonMcCarthyRychlik,
          Tool::WallaceIkatura, Tool::GcContent, Tool::BaseCount})
        order.push_back(tool_name(t));
    for (V v : {V::PlantSelective, V::MammalSelective, V::PlantNonSelective, V::MammalNonSelective})
        order.push_back(variant_captions(v).window_name);
    for (V v : {V::PlantNonSelective, V::MammalNonSelective, V::MammalSelective})
        order.push_back(variant_captions(v).conditions_name);
    order.push_back("TForm2");
    // Windows beyond the first program's come after its own.
    order.push_back(tool_name(Tool::NearestNeighbor));
    return order;
}

void Desktop::design_window_closed() {
    main.offer_both_models();
}

// Only hides the window: running_ and the main window's visibility stay as they were.
void Desktop::close_progress_window() {
    progress.visible = false;
}

// The progress window comes up and the main window goes; the design window hides
// itself.
void Desktop::run_begins() {
    running_ = true;
    progress.visible = true;
    main.view.visible = false;
    progress.tick();
}

// With no executor (the default) the work runs at once on the calling thread, so the run is over
// before execute returns.
void Desktop::execute(const std::function<void()>& work) {
    if (executor_) {
        executor_(work);
    } else {
        work();
    }
}

// Undoes run_begins: clears the flag, hides the progress window and shows the main window again.
void Desktop::run_ends() {
    running_ = false;
    progress.visible = false;
    main.view.visible = true;
}

}  // namespace cytomarin
