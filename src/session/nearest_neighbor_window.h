#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/tool_window.h"

namespace cytomarin {

// "Nearest-neighbour Tm and structures": an oligo's Tm range, its most stable hairpin and
// dimers by nearest-neighbour thermodynamics, under a reaction a person types; a second
// oligo, when given, is melted and folded too and paired with the first.
class NearestNeighborWindow : public ToolWindow {
  public:
    explicit NearestNeighborWindow(Dialogs& dialogs);

    static constexpr std::string_view kSaltCorrectionItems[] = {
        "SantaLucia 1998 (Mg2+ as monovalent ions)", "Owczarzy 2008"};

    std::string first;
    std::string second;  // none: the first against itself
    // As typed; a comma reads as a point. The command line's defaults.
    std::string monovalent = "50";   // mM
    std::string magnesium = "1.5";   // mM
    std::string dntp = "0.6";        // mM
    std::string oligo = "50";        // nM, each strand
    std::string temperature = "37";  // °C, of ΔG
    std::optional<int> salt_correction_item = 0;
    LineBox result_box;

    void count();
    void clear();

  private:
    Dialogs& dialogs_;
};

}  // namespace cytomarin
