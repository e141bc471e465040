#pragma once

#include <functional>

namespace cytomarin {

// What a design window asks of the windows around it: the main window and the progress
// window. Without a host (the command line, most tests) a window runs on its own.
class DesignWindowHost {
  public:
    virtual ~DesignWindowHost() = default;
    // "Close": the main window offers both models again with no variant chosen.
    virtual void design_window_closed() = 0;
    // "Clear_sequence" and "Close" close the progress window.
    virtual void close_progress_window() = 0;
    // A run goes on: the progress window is shown, ticked once, and stands in for the
    // main window, which is hidden.
    virtual void run_begins() = 0;
    // The run itself. The desktop runs it on a worker thread and keeps the progress window
    // painted meanwhile; an error it raises comes back here.
    virtual void execute(const std::function<void()>& work) = 0;
    // The run ended, well or with an error: the progress window goes and the main window
    // comes back behind the design window.
    virtual void run_ends() = 0;
};

}  // namespace cytomarin
