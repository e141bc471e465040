/*
 * Keeps the main window's view state and routes its menu commands. A variant item and a model
 * button together pick which one of the four design windows is visible. The Help items either pop
 * a message through Dialogs or fill the help box, and other windows append lines to the output
 * box. The design windows are raw pointers indexed by TDesignVariant's value, so the array passed
 * in must follow that order. The help box and the output box share a place, and
 * close_button_clicked hides both together with Close.
 */
#include "session/main_window.h"

#include "engine/text/code_page.h"
#include "session/literature.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// Shown when a model button is pressed before any variant has been chosen.
constexpr std::string_view kChooseVariant =
    "Please, select an option from menu of variants. You need to choose selective or "
    "non-selective version.";
constexpr std::string_view kInputHelp =
    "You can open any text file in main window and send it to subprogram for primer design. In "
    "this case follow direction FileMenu-OpenFile-LoadIt. Otherwise You can copy the sequence of "
    "your interest to input window in subprogram after choosing of variant.";
constexpr std::string_view kInputHelpAfter =
    "If You want to clear all input settings just press option ClearInput(File Menu). Do not "
    "forget to clean all settings before you start a new analysis.";
constexpr std::string_view kOutputHelp =
    "If you want to make a text file from the output shown in subprogram window just follow "
    "direction SendToMainWindow(in subprogram form)-File-SaveFile (main window). In your text "
    "file set the font as Courier, size 8, type normal.";
constexpr std::string_view kAcgtHelp =
    "AGCT filter is name of function for cleaning unwanted characters (numbers, white spaces) "
    "from an input sequence.";

// Joined without separators: the first piece ends with a line break and each later piece begins
// with a space, so the text reads as a heading and one paragraph.
constexpr std::string_view kTmHelp[] = {
    "MELTING TEMPERATURE (Tm)\r\n",
    "Wallace-Ikatura is an alternative formula originally applied to the hybridization of probes "
    "only in the range of 14-20 bp.",
    " After application of this formula in Cytomarin subprograms you can get more primer pair "
    "candidates in selective variant but remember that the accuracy of this Tm counting is low.",
    " For counting with very high accuracy we recommend to use Wetmur-Sninsky formula. This "
    "formula uses NN thermodynamics. The gold middle way to speed up the search is to use "
    "formula created by Bolton-McCarthy-Rychlik.",
    " You can find citations for melting temperatures (Tm) in the list of literature in Help.",
};

// The default primer concentration is the one every default path sets.
constexpr std::string_view kDefaultsHelp[] = {
    "For melting temperature counting, formula by Wetmur and Sninsky is set as default. The "
    "default concentration of primer equals 0.0008 milimol and default concentration of salt "
    "equals the concentration of salt in the 10x TrueStart Taq buffer.",
    "Default length of primers for searching is set between 25 and 40 nucleotides. ",
};

// The last line names the limit the pair selection applies (below 5 degrees).
constexpr std::string_view kConditionsHelp[] = {
    "The selective variant serves to design the primers that preferentially bind to the "
    "bisulfite modified primer binding sites (C to U conversion).",
    "The feature can help to avoid problems connected with an incomplete bisulfite modification "
    "that can sometimes occur for technical reasons.",
    "The nonselective variant is intended for the analysis of samples that are supposed to "
    "consist of a mixture of DNA molecules that have different levels of cytosine methylation.",
    "In the non-selective variant, the degeneration of the primers is often necessary (C to Y in "
    "forward primer) and (G to R in reverse primer).",
    "In the selective variant, all primers must reach minimal difference of the melting "
    "temperatures (Tm) between absolutely converted and non-converted primer sequence 8 degrees "
    "of Celsius.",
    "For the non-selective (neutral) version, all primers must have the difference in the "
    "melting temperatures (Tm) between absolutely converted and non-converted primer sequence "
    "lower than 2.5 degrees of Celsius.",
    "In both variants (selective and non-selective), the difference in melting temperatures "
    "between forward and reverse primer must be lower than 5 degrees of Celsius.",
};

// Adds CR LF after every line, the last one included; for example, "a" and "b" give "a\r\nb\r\n".
template <std::size_t N>
std::string lines_of(const std::string_view (&lines)[N]) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// The list is held as UTF-8 with LF line breaks, while the box wants CR LF breaks and the
// single-byte code page, so both conversions are applied.
std::string literature_box_text() {
    return utf8_to_cp1252(with_crlf_line_breaks(literature_list()));
}

}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, const std::array<DesignWindow*, 4>& design_windows)
    : dialogs_(dialogs), design_windows_(design_windows) {
    // The help box starts out holding the literature list but stays hidden until a Help item shows
    // it.
    view.help_box = literature_box_text();
}

DesignWindow& MainWindow::design_window(TDesignVariant variant) {
    // Indexes the array by the enum's underlying value, so the enum's order must match the order
    // of the constructor's array.
    return *design_windows_[static_cast<std::size_t>(variant)];
}

void MainWindow::show_message(std::string_view text) {
    dialogs_.show_message({MessageKind::Plain, std::string(text)});
}

void MainWindow::variant_clicked(int item) {
    // Picking a variant hides all four design windows, so a window opened under the old
    // selectivity does not stay up; the model buttons keep their state.
    view.variant_item = item;
    for (DesignWindow* window : design_windows_)
        window->view.window_visible = false;
}

// A model button hides the other one until "Clear Input" or a design window's "Close":
// the selectivity may change meanwhile, the model may not.
void MainWindow::model_button_clicked(ModelButton button) {
    // The button that was not pressed is hidden first; with no variant chosen it is shown again,
    // so a refused click changes nothing but the message.
    bool& other =
        button == ModelButton::Plant ? view.mammal_button_visible : view.plant_button_visible;
    other = false;
    if (!view.variant_item) {
        show_message(kChooseVariant);
        other = true;
        return;
    }
    // Item 0 means selective and any other item non-selective; for example, item 1 with Mammal
    // gives MammalNonSelective.
    const bool selective = *view.variant_item == 0;
    const V chosen = button == ModelButton::Plant
                         ? (selective ? V::PlantSelective : V::PlantNonSelective)
                         : (selective ? V::MammalSelective : V::MammalNonSelective);
    // Leaves only the chosen design window visible and hides any other that was shown.
    for (V variant : kAllVariants)
        design_window(variant).view.window_visible = variant == chosen;
}

void MainWindow::clear_input() {
    // Empties and hides the output box, offers both models with no variant, and empties every
    // design window's input box; the help box and the design windows' visibility are left alone.
    view.output_box.clear();
    view.output_box_visible = false;
    offer_both_models();
    for (DesignWindow* window : design_windows_)
        window->view.input_box.clear();
}

void MainWindow::close_window() {
    // Only flags are set here; acting on program_ended is up to whoever reads the view.
    view.visible = false;
    view.program_ended = true;
}

void MainWindow::offer_both_models() {
    view.plant_button_visible = true;
    view.mammal_button_visible = true;
    // With the variant reset, the next model click asks for a variant again.
    view.variant_item.reset();
}

void MainWindow::help_input() {
    // Two separate message dialogs, the second one shown after the first.
    show_message(kInputHelp);
    show_message(kInputHelpAfter);
}

void MainWindow::help_output() {
    show_message(kOutputHelp);
}

void MainWindow::help_acgt_filter() {
    show_message(kAcgtHelp);
}

void MainWindow::show_help_text(std::string text) {
    // The help box is shown together with Close, but a visible output box stays in front of it.
    view.help_box = std::move(text);
    view.help_box_visible = true;
    view.close_button_visible = true;
}

void MainWindow::help_melting_temperatures() {
    std::string text;
    for (std::string_view piece : kTmHelp)
        text += piece;
    show_help_text(std::move(text));
}

void MainWindow::help_literature() {
    show_help_text(literature_box_text());
}

void MainWindow::help_default_setting() {
    show_help_text(lines_of(kDefaultsHelp));
}

void MainWindow::help_conditions() {
    show_help_text(lines_of(kConditionsHelp));
}

void MainWindow::close_button_clicked() {
    // Hides the help box and Close. The output box is also emptied, so lines appended by other
    // windows are gone once closed; the help text stays until the next Help item replaces it.
    view.help_box_visible = false;
    if (view.output_box_visible) {
        view.output_box.clear();
        view.output_box_visible = false;
    }
    view.close_button_visible = false;
}

void MainWindow::append_output(std::string_view lines) {
    // Appends rather than replaces, adding no separator, so outputs gather until Close or Clear
    // Input empties the box.
    view.output_box += lines;
    view.output_box_visible = true;
    view.close_button_visible = true;
}

}  // namespace cytomarin
