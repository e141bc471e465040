#pragma once

#include <string_view>

namespace cytomarin {

// The small window that stands in for the main and the design window while a run goes
// on. Its bar is a busy indicator: it only grows, one step per tick, up to 100.
struct ProgressWindow {
    static constexpr std::string_view kCaption = "computing_background";
    static constexpr std::string_view kLabel = "Cytomarin at work...";
    static constexpr int kTimerIntervalMs = 250;

    bool visible = false;
    bool label_visible = false;
    bool bar_visible = false;
    int position = 0;

    void tick() {
        if (position < 100) ++position;
        label_visible = true;
        bar_visible = true;
    }
};

}  // namespace cytomarin
