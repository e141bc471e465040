#pragma once

#include <QObject>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "session/desktop.h"

namespace cytomarin::ui {

class MainWindowWidget;
class DesignWindowWidget;
class ConditionsDialogWidget;
class ProgressWindowWidget;
class ToolWindowWidget;

// The program's 23 windows over one Desktop of models, made once in their order and
// kept until the end. After every handler all windows are brought up to date with the
// models; during a run only the progress and tool windows are, because the run's worker
// thread is writing the design window's model.
class DesktopWidgets {
  public:
    // `synchronous` runs designs on the interface thread (tests); otherwise on a worker.
    // `make_check`: the design windows' check against a converted genome.
    DesktopWidgets(Dialogs& dialogs, std::filesystem::path results_directory,
                   bool synchronous = false, const PairCheckFactory& make_check = {});
    ~DesktopWidgets();
    DesktopWidgets(const DesktopWidgets&) = delete;
    DesktopWidgets& operator=(const DesktopWidgets&) = delete;

    Desktop& desktop() { return *desktop_; }
    MainWindowWidget& main_window() { return *main_; }
    DesignWindowWidget& design_window(TDesignVariant variant);
    ConditionsDialogWidget& conditions_dialog(TDesignVariant variant);
    ProgressWindowWidget& progress_window() { return *progress_; }
    // Every window, in the order it was made.
    const std::vector<QWidget*>& windows() const { return windows_; }

    void refresh();

  private:
    void refresh_all();
    void execute(const std::function<void()>& work);

    std::unique_ptr<Desktop> desktop_;
    bool synchronous_;
    std::vector<QWidget*> windows_;
    MainWindowWidget* main_ = nullptr;
    std::array<DesignWindowWidget*, 4> designs_{};
    std::array<ConditionsDialogWidget*, 4> dialogs_{};
    ProgressWindowWidget* progress_ = nullptr;
    std::vector<ToolWindowWidget*> tools_;
};

}  // namespace cytomarin::ui
