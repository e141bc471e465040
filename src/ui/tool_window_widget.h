#pragma once

#include <QWidget>
#include <functional>

#include "session/tool_window.h"

namespace cytomarin::ui {

// A stand-alone tool window, shown from the main window's menu and hidden by its close
// control; it keeps what it shows while hidden.
class ToolWindowWidget : public QWidget {
  public:
    ToolWindowWidget(ToolWindow& model, std::function<void()> changed);

    void refresh();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    ToolWindow& model_;
    std::function<void()> changed_;
};

}  // namespace cytomarin::ui
