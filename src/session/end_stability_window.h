#pragma once

#include "session/main_window.h"
#include "session/tool_window.h"

namespace cytomarin {

// "TD_form": the free energy of a primer's first and last six letters.
class EndStabilityWindow : public ToolWindow {
  public:
    EndStabilityWindow(Dialogs& dialogs, MainWindow& main);

    std::string primer;
    std::string five_prime_box;
    std::string three_prime_box;
    LineBox result_box;
    bool results_visible = false;  // the two labels, the end boxes and the result box

    void count();
    void clear();
    // Adds the results to the main window's output box.
    void print();

  private:
    Dialogs& dialogs_;
    MainWindow& main_;
};

}  // namespace cytomarin
