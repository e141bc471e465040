/*
 * Builds each window of the program over one Desktop of models, in the order `window_order()`
 * gives, and keeps them until the destructor deletes them. Every window gets the same `changed`
 * callback, which calls `refresh`: outside a run it refreshes every window, during a run only the
 * progress and tool windows. The Desktop is handed `execute` as its way to run work. `execute`
 * closes the conditions dialogs to input, runs the work on this thread or through `run_on_worker`,
 * and opens them again even when the work throws.
 */
#include "ui/desktop_widgets.h"

#include <QGuiApplication>
#include <QWidget>

#include "ui/conditions_dialog_widget.h"
#include "ui/design_window_widget.h"
#include "ui/main_window_widget.h"
#include "ui/progress_window_widget.h"
#include "ui/tool_widgets.h"
#include "ui/worker_run.h"

namespace cytomarin::ui {
namespace {

using V = TDesignVariant;

// The variant's enumerator value indexes `designs_` and `dialogs_`, which hold four entries each.
std::size_t index_of(V variant) {
    return static_cast<std::size_t>(variant);
}

}  // namespace

DesktopWidgets::DesktopWidgets(Dialogs& dialogs, std::filesystem::path results_directory,
                               bool synchronous, const PairCheckFactory& make_check)
    : synchronous_(synchronous) {
    // The lambda captures `this`, and `desktop_` is owned by this object, so the Desktop never
    // outlives the object its callback points to.
    desktop_ = std::make_unique<Desktop>(
        dialogs, std::move(results_directory),
        [this](const std::function<void()>& work) { execute(work); }, make_check);
    // Each window reports its handlers through `refresh` rather than `refresh_all`, so a run in
    // progress limits what gets redrawn.
    const auto changed = [this] { refresh(); };
    // The program ends with its main window, by the main window's own hand: Qt's ending
    // after the last window would ask the open design windows to close, which they answer
    // with their farewell.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Made in the order of the program's start-up.
    for (std::string_view name : desktop_->window_order()) {
        QWidget* made = nullptr;
        if (name == "TInterface_form1") {
            made = main_ = new MainWindowWidget(*desktop_, changed);
        } else if (name == "TForm2") {
            made = progress_ = new ProgressWindowWidget(desktop_->progress);
        }
        for (V variant : kAllVariants) {
            const VariantCaptions& c = variant_captions(variant);
            DesignWindow& model = desktop_->design(variant);
            if (name == c.window_name) {
                made = designs_[index_of(variant)] = new DesignWindowWidget(model, changed);
            } else if (name == c.conditions_name) {
                made = dialogs_[index_of(variant)] = new ConditionsDialogWidget(
                    model.conditions_form(), c.conditions_name, is_plant(variant), changed);
            }
        }
        // Tools are searched only while nothing has matched the name yet, and the loop stops at
        // the first tool whose object name equals it.
        for (std::size_t t = 0; !made && t < kToolCount; ++t) {
            const Tool tool = static_cast<Tool>(t);
            if (name == desktop_->tool(tool).object_name) {
                auto* widget = make_tool_widget(*desktop_, tool, changed);
                tools_.push_back(widget);
                made = widget;
            }
        }
        // Every window but the main one is kept from quitting the application when it is closed.
        if (made != main_) made->setAttribute(Qt::WA_QuitOnClose, false);
        windows_.push_back(made);
    }
    // This runs only once every window exists, because `refresh_all` dereferences `main_`,
    // `progress_` and each design and dialog pointer, which are null until then.
    refresh_all();
}

// `windows_` holds each window made, one entry per name, so this frees the main, progress, design,
// dialog and tool windows alike.
DesktopWidgets::~DesktopWidgets() {
    for (QWidget* window : windows_)
        delete window;
}

DesignWindowWidget& DesktopWidgets::design_window(TDesignVariant variant) {
    return *designs_[index_of(variant)];
}

ConditionsDialogWidget& DesktopWidgets::conditions_dialog(TDesignVariant variant) {
    return *dialogs_[index_of(variant)];
}

void DesktopWidgets::refresh() {
    // While the Desktop reports a run, the main window, the conditions dialogs and the design
    // windows keep what they showed; only the progress and tool windows catch up.
    if (!desktop_->running()) {
        refresh_all();
        return;
    }
    progress_->refresh();
    for (ToolWindowWidget* tool : tools_)
        tool->refresh();
}

void DesktopWidgets::refresh_all() {
    main_->refresh();
    progress_->refresh();
    for (ToolWindowWidget* tool : tools_)
        tool->refresh();
    for (auto* dialog : dialogs_)
        dialog->refresh();
    for (auto* design : designs_)
        design->refresh();
}

// The windows take the run's start before the work begins: the progress window up, the
// main and the design window gone, the conditions dialogs closed to input.
void DesktopWidgets::execute(const std::function<void()>& work) {
    // This refresh comes first, so the windows show the run's start before the dialogs are
    // disabled and the work begins.
    refresh_all();
    for (auto* dialog : dialogs_)
        dialog->setEnabled(false);
    const auto enable_dialogs = [this] {
        for (auto* dialog : dialogs_)
            dialog->setEnabled(true);
    };
    // On a throw the dialogs are enabled again and the exception is rethrown unchanged. On a
    // normal return they are enabled after the work, or after `run_on_worker` returns.
    try {
        if (synchronous_) {
            work();
        } else {
            run_on_worker(work);
        }
    } catch (...) {
        enable_dialogs();
        throw;
    }
    enable_dialogs();
}

}  // namespace cytomarin::ui
