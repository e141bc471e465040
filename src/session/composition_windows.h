#pragma once

#include "session/tool_window.h"

namespace cytomarin {

// "GC_content": the CG content of a typed sequence, one line per count.
class GcContentWindow : public ToolWindow {
  public:
    GcContentWindow();

    std::string field;
    LineBox result_box;

    void count();
    void clear();
};

// "base_count_form": counts and ratios of bases, each in its own box, one entry per
// count.
class BaseCountWindow : public ToolWindow {
  public:
    explicit BaseCountWindow(Dialogs& dialogs);

    std::string input;
    LineBox a_box;
    LineBox c_box;
    LineBox t_box;
    LineBox g_box;
    LineBox g_ratio_box;
    LineBox c_ratio_box;
    LineBox cg_box;
    LineBox chg_box;

    void count();
    void acgt_filter();
    void length();
    void clear();

  private:
    Dialogs& dialogs_;
};

}  // namespace cytomarin
