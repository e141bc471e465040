/*
 * Declares the factories that build the view of each tool window. Each one takes that window's
 * model by reference and a callback to run after every action, and it returns a new
 * ToolWindowWidget whose controls are bound to that model. make_tool_widget is the only one that
 * takes the Desktop and a Tool instead of a single model. The widget keeps references into the
 * model, so the model must outlive it.
 */
#pragma once

#include <functional>

#include "session/desktop.h"
#include "ui/tool_window_widget.h"

namespace cytomarin::ui {

// The view of each tool window, bound to its model.
ToolWindowWidget* make_tool_widget(Desktop& desktop, Tool tool, std::function<void()> changed);

// Each factory creates its widget with new and hands it to the caller. The order of the helper
// calls inside a factory is the top-to-bottom order of rows in the window.
ToolWindowWidget* make_end_stability_widget(EndStabilityWindow& m, std::function<void()> changed);
ToolWindowWidget* make_tm_chooser_widget(TmChooserWindow& m, std::function<void()> changed);
ToolWindowWidget* make_wetmur_sninsky_widget(WetmurSninskyWindow& m, std::function<void()> changed);
ToolWindowWidget* make_bolton_mccarthy_rychlik_widget(BoltonMcCarthyRychlikWindow& m,
                                                      std::function<void()> changed);
ToolWindowWidget* make_wallace_ikatura_widget(WallaceIkaturaWindow& m,
                                              std::function<void()> changed);
ToolWindowWidget* make_nearest_neighbor_widget(NearestNeighborWindow& m,
                                               std::function<void()> changed);
// These factories follow the same pattern, one per model type: the model is bound by reference and
// `changed` runs after each button or acting choice.
ToolWindowWidget* make_hairpin_widget(HairpinWindow& m, std::function<void()> changed);
ToolWindowWidget* make_dot_plot_widget(DotPlotWindow& m, std::function<void()> changed);
ToolWindowWidget* make_complementarity_widget(ComplementarityWindow& m,
                                              std::function<void()> changed);
ToolWindowWidget* make_reverse_complement_widget(ReverseComplementWindow& m,
                                                 std::function<void()> changed);
ToolWindowWidget* make_acgt_filter_widget(AcgtFilterWindow& m, std::function<void()> changed);
ToolWindowWidget* make_sequence_finder_widget(SequenceFinderWindow& m,
                                              std::function<void()> changed);
ToolWindowWidget* make_gc_content_widget(GcContentWindow& m, std::function<void()> changed);
ToolWindowWidget* make_base_count_widget(BaseCountWindow& m, std::function<void()> changed);

}  // namespace cytomarin::ui
