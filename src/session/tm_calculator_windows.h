#pragma once

#include <optional>

#include "session/tool_window.h"

namespace cytomarin {

// "WS": Tm by Wetmur-Sninsky with its own salt and primer choices.
class WetmurSninskyWindow : public ToolWindow {
  public:
    explicit WetmurSninskyWindow(Dialogs& dialogs);

    static constexpr std::string_view kSaltItems[] = {
        "10x TrueStart Taq Buffer_Fermentas",
        "[K+] + [Tris+]  + [NH4+] + 120*(([Mg2+] - [dNTPs])^0.5) (mM)"};
    static constexpr std::string_view kPrimerItems[] = {"0.000 8 mM", "0.000 2 mM",
                                                        "different (mM)"};

    std::string input;
    std::optional<int> salt_item;
    std::string salt_text;  // mM, for the second item
    std::optional<int> primer_item;
    std::string primer_text;  // mM, for "different (mM)"
    LineBox result_box;

    void count();
    void clear();

  private:
    double primer_molar();
    double salt_molar();

    Dialogs& dialogs_;
};

// "BMR": Tm by Bolton-McCarthy-Rychlik with its own salt choice.
class BoltonMcCarthyRychlikWindow : public ToolWindow {
  public:
    explicit BoltonMcCarthyRychlikWindow(Dialogs& dialogs);

    static constexpr std::string_view kSaltItems[] = {"10xTrueStart Taq Buffer_Fermentas",
                                                      "[K+] + [Na+] + [NH4+] + [Tris+] (mM)"};

    std::string input;
    std::optional<int> salt_item;
    std::string salt_text;
    LineBox result_box;

    void count();
    void clear();

  private:
    Dialogs& dialogs_;
};

// "WI_Form": Tm by Wallace-Ikatura.
class WallaceIkaturaWindow : public ToolWindow {
  public:
    explicit WallaceIkaturaWindow(Dialogs& dialogs);

    std::string input;
    LineBox result_box;

    void count();
    void clear();

  private:
    Dialogs& dialogs_;
};

// "Tm_Form": the chooser that opens one of the three calculators, with a word on its
// formula first.
class TmChooserWindow : public ToolWindow {
  public:
    static constexpr std::string_view kItems[] = {"Wetmur Sninsky's formula",
                                                  "Bolton McCarthy Rychlik's formula",
                                                  "Wallace Ikatura's formula"};

    TmChooserWindow(Dialogs& dialogs, ToolWindow& wetmur_sninsky, ToolWindow& bolton,
                    ToolWindow& wallace);

    std::optional<int> selected;

    // An item becomes selected; choosing the selected one again does nothing.
    void choose(int item);

  private:
    Dialogs& dialogs_;
    ToolWindow* calculators_[3];
};

}  // namespace cytomarin
