#pragma once

#include <functional>

namespace cytomarin::ui {

// Runs `work` on a worker thread while the interface thread keeps handling events, so
// that the progress window stays painted and its timer moves the bar. Returns when the
// work is done; an exception it raised is raised again here.
void run_on_worker(const std::function<void()>& work);

}  // namespace cytomarin::ui
