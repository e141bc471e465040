#pragma once

#include <vector>

#include "engine/tools/sequence_tools.h"
#include "session/tool_window.h"

namespace cytomarin {

// "RC_Form": reverse complement, reverse and complement of a typed sequence; results
// gather in the output box until "Clear".
class ReverseComplementWindow : public ToolWindow {
  public:
    ReverseComplementWindow();

    std::string input;
    LineBox output;
    // Under the output: the letters the last reverse complement left out.
    std::string left_out_note;

    void reverse_complement();
    void just_reverse();
    void just_complement();
    void clear();
};

// "AGCT_form": a text cleaned of everything but A, C, G and T.
class AcgtFilterWindow : public ToolWindow {
  public:
    AcgtFilterWindow();

    std::string box;
    // Under the box: the letters the last cleaning left out.
    std::string left_out_note;

    void clean_unwanted_characters();
    void clear_input();
};

// "SF_Form": the first occurrence of a query in a text, marked green at 12 points.
class SequenceFinderWindow : public ToolWindow {
  public:
    explicit SequenceFinderWindow(Dialogs& dialogs);

    std::string text;
    std::string query;
    // Every place marked so far; marks stay until "Clear all".
    std::vector<Occurrence> marks;

    void find();
    void clear_all();

  private:
    Dialogs& dialogs_;
};

}  // namespace cytomarin
