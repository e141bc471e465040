#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "session/design_window.h"
#include "session/dialogs.h"

namespace cytomarin {

// What the main window shows.
struct MainWindowView {
    bool visible = true;
    // The item of "Variants": 0 selective, 1 non-selective; none at start.
    std::optional<int> variant_item;
    bool plant_button_visible = true;
    bool mammal_button_visible = true;
    // The help box and the output box share a place, the output box in front.
    std::string help_box;
    bool help_box_visible = false;
    std::string output_box;
    bool output_box_visible = false;
    bool close_button_visible = false;
    // The main window has been closed, which ends the program whatever else is open.
    bool program_ended = false;
};

enum class ModelButton { Plant, Mammal };

namespace main_captions {
inline constexpr std::string_view kTitle =
    "Cytomarin - a program for design of primers for bisulfite based genomic sequencing";
inline constexpr std::string_view kCaption = "interface";
inline constexpr std::string_view kVariants = "Variants";
inline constexpr std::string_view kVariantItems[] = {
    "selective variant (preference of bisulfite modified templates)",
    "non-selective variant (no preference of bisulfite modified templates )"};
inline constexpr std::string_view kPlantButton = "CG, CHG, CHH methylation (angiosperm plants)";
inline constexpr std::string_view kMammalButton = "CG methylation only (mammals)";
inline constexpr std::string_view kClose = "Close";
}  // namespace main_captions

// The main window, headless: the choice of a design window, the help texts and the
// output box. The four design windows are its peers, in the order of kAllVariants.
class MainWindow {
  public:
    MainWindow(Dialogs& dialogs, const std::array<DesignWindow*, 4>& design_windows);

    MainWindowView view;

    void variant_clicked(int item);
    void model_button_clicked(ModelButton button);
    void clear_input();  // "File", "Clear Input"
    // "File", "Close File", or the window's own close control.
    void close_window();

    // "Help".
    void help_input();
    void help_output();
    void help_melting_temperatures();
    void help_acgt_filter();
    void help_literature();
    void help_default_setting();
    void help_conditions();

    void close_button_clicked();

    // Lines from another window, shown in the output box with "Close".
    void append_output(std::string_view lines);
    // A design window's "Close": both models offered again, no variant chosen.
    void offer_both_models();

  private:
    void show_help_text(std::string text);
    void show_message(std::string_view text);
    DesignWindow& design_window(TDesignVariant variant);

    Dialogs& dialogs_;
    std::array<DesignWindow*, 4> design_windows_;
};

}  // namespace cytomarin
