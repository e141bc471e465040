#pragma once

#include <QWidget>

#include "session/progress_window.h"

class QLabel;
class QProgressBar;

namespace cytomarin::ui {

// The busy window of a run. Its timer runs from start-up to the end and moves the bar
// while the event loop is free, which it is during a run on the worker thread.
class ProgressWindowWidget : public QWidget {
  public:
    explicit ProgressWindowWidget(ProgressWindow& model);

    void refresh();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    ProgressWindow& model_;
    QLabel* label_;
    QProgressBar* bar_;
};

}  // namespace cytomarin::ui
