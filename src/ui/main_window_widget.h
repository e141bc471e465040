#pragma once

#include <QMainWindow>
#include <functional>

#include "session/desktop.h"

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace cytomarin::ui {

// The main window: the choice of a design window, the tool windows' menu and the help.
class MainWindowWidget : public QMainWindow {
  public:
    MainWindowWidget(Desktop& desktop, std::function<void()> changed);

    void refresh();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build_menus();
    void act(void (MainWindow::*handler)());

    Desktop& desktop_;
    MainWindow& model_;
    std::function<void()> changed_;
    QButtonGroup* variants_;
    QPushButton* plant_button_;
    QPushButton* mammal_button_;
    QStackedWidget* boxes_;
    QPlainTextEdit* help_box_;
    QPlainTextEdit* output_box_;
    QWidget* no_box_;
    QPushButton* close_button_;
};

}  // namespace cytomarin::ui
