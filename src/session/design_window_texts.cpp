/*
 * Holds the fixed captions, file filters and help lines of the four design windows and hands them
 * out by design variant. The per-variant tables are arrays indexed by the variant's numeric value,
 * so their entry order must follow the order of TDesignVariant. The help text is not stored whole:
 * it is built at each call from line groups kept as fixed-width rows.
 */
#include "session/design_window_texts.h"

#include <array>

namespace cytomarin {
namespace {

// Option B caption of the first, third and fourth entries of kTexts; the second entry spells out
// its own wording.
constexpr std::string_view kStepByStep =
    "B.) Step-by-step search (in the moving 450bp long window, in each step window is shifted "
    "by 150 bp )";
// Explanation of the first two entries; the third differs from it only by its trailing spaces, and
// the fourth has its own text.
constexpr std::string_view kStepExplanation =
    "Step-By-step search is performed (in the moving 450bp long window, in each step window is "
    "shifted by 150 bp). ";

// One entry per variant, in the variant's numeric order. The entries differ in results caption,
// filters, save format, results-button behaviour, timer and first state. For example, the second
// has timer 0 (no timer), plain-text saving and a two-pattern save filter, and the third has empty
// filters, so its file dialogs list all files.
constexpr std::array<DesignWindowTexts, 4> kTexts = {{
    {kStepByStep, kStepExplanation, "Show details", "Close details", "Save output",
     "Save as picture", "Open file", "load example", "show pathway to my results",
     "text file|*.txt", "text file|*.txt", SaveFormat::RichText, ResultsBrowse::Quietly, 3000,
     false},
    {" B.) go step by step (primer design for each 200 - 400 bp long part of input sequence)",
     kStepExplanation, "show details", "close details", "save output", "save as picture",
     "open file", "load example", "view my results", "Text file (*.txt)|*.txt",
     "Text file (*.txt)|*.txt|Open office (*.rtf)|*.rtf", SaveFormat::PlainText,
     ResultsBrowse::NamingTheFile, 0, true},
    {kStepByStep,
     "Step-By-step search is performed (in the moving 450bp long window, in each step window is "
     "shifted by 150 bp).   ",
     "show details", "close details", "save output", "save as picture", "open file", "load example",
     "results", "", "", SaveFormat::RichText, ResultsBrowse::NamingTheFile, 1000, true},
    {kStepByStep,
     "Cytomarin is going to find primers for each 200 - 400 bp long part of input sequences (step "
     "by step method). ",
     "show details", "close details", "save output", "save as picture", "open file", "Load example",
     "", "", "open office (*.wsp)|*.wsp|text file (*.txt)|*.txt", SaveFormat::RichText,
     ResultsBrowse::NamingTheFile, 1000, true},
}};

// Salt item of the first two caption entries; kMammalSaltItem serves the last two and lists the
// same ions in another order.
constexpr std::string_view kPlantSaltItem = "[K+] + [NH4+] + [Na+] + [Tris+]  (mM)";
constexpr std::string_view kMammalSaltItem = "[K+] + [Na+] + [Tris] + [NH4+] (mM)";

// Indexed like kTexts. The window and conditions object names here also feed
// Desktop::window_order.
constexpr std::array<VariantCaptions, 4> kCaptions = {{
    {"TForm1", "CG, CNG, CNN methylation_selective variant", "TTm_data", "Tm_data",
     "Optimal length of primers", "Limit for pairing ratio (%)", kPlantSaltItem},
    {"TForm1B", "CG, CNG, CNN methylation_non-selective variant", "TTm_dataB", "Tm_dataB",
     "Length of primers", "Limit for pairing ratio (%)", kPlantSaltItem},
    {"TForm1_sel_an", "CG methylation only_selective variant", "TTm_data_An_sel", "Tm_data_An_sel",
     "Length of primers", "Limit for pairing ration (%)", kMammalSaltItem},
    {"TForm1Ban", "CG methylation only _ non-selective variant", "TTm_dataBan", "Tm_dataBan",
     "Length of primers", "Limit for pairing ratio (%)", kMammalSaltItem},
}};

// Each group is a list of lines; an empty line stands between groups.
constexpr std::string_view kHelpGroups[][24] = {
    {"SHORT NOTE HOW TO WORK WITH CYTOMARIN"},
    {"Please, follow these steps."},
    {"1. STEP", "Insert sequence of your interest to input window (you do not ",
     "need to remove numbers and blank characters; we ", "recommend ",
     "to use perfect sequences or perfect parts of sequences ", "without ",
     "ambiquities such as R,Y,S,W etc. as these letters are also ",
     "removed). Cytomarin automatically cleans unwanted ", "characters ",
     "and converts all C to T."},
    {"2. STEP (optional)", "-you can set demanded lenth of primers. If no choice is made ",
     "then the lenth of primers is set to 25-40bp. "},
    // With no formula chosen the program counts by Wetmur and Sninsky.
    {"3.STEP (optional)", "-choose formula for temperature counting and set necessary ",
     "parameters. If no formula is chosen then Cytomarin uses ", "formula ",
     "of Wetmur and Sninsky (nearest-neighbour thermodynamics)."},
    {"4. STEP", "You have a choice between following options in frame ",
     "for setting of regions for primer searching:", "Option A ",
     "- if you want to define your searched regions for primer design ",
     "manually push the option 'A.', ",
     "-set positions of regions (An optimal length for searching ", "region ",
     "is more than 50 nucleotides.)",
     "- push button 'confirm region for primers'. Sequences for the ",
     "search of forward and reverse primer will then appear in ", "separate windows.", " "},
    {"Option B ", "- in case of pressing of 'B', the computer automatically ", "searches ",
     "all the sequence step by step. This proces can take a long ", "time ",
     "if your sequence is too long.", "  "},
    // The details are behind "Show details"; there is no CSV button.
    {"4.STEP", "- push button 'START'to start analysis. If everything is OK, the ",
     "program diplays 1 to 5 pairs of primers for option A and several ",
     "primer pairs covering the all searched region in option B. If you ",
     "want to see details click on button 'Show details' on right site of ", "window. ", " "},
    {"5.STEP", "- to start new analysis or in case of any mistake from your ", "side ",
     "push the button ", "'clear_sequence' and Cytomarin form will go back to basic ", "settings"},
};

}  // namespace

// No range check is made: the variant's value must be below 4, the size of kTexts.
const DesignWindowTexts& design_window_texts(TDesignVariant variant) {
    return kTexts[static_cast<std::size_t>(variant)];
}

// Same precondition as design_window_texts: the variant's value must be below 4.
const VariantCaptions& variant_captions(TDesignVariant variant) {
    return kCaptions[static_cast<std::size_t>(variant)];
}

std::string_view formula_caption(TTmFormula formula) {
    // Each caption replaces the formula's spaces and hyphens with underscores.
    switch (formula) {
        case TTmFormula::WetmurSninsky:
            return "Wetmur_Sninsky";
        case TTmFormula::BoltonMcCarthyRychlik:
            return "Bolton_McCarthy_Rychlik";
        case TTmFormula::WallaceIkatura:
            return "Wallace_Ikatura";
        case TTmFormula::ChanHenJac:
            return "Chan_Hen_Jac";
        case TTmFormula::NearestNeighbor:
            return "Nearest_neighbour";
        // None falls out of the switch to the empty caption, as any value not listed would.
        case TTmFormula::None:
            break;
    }
    return "";
}

// Each row of kHelpGroups is padded with empty views up to 24 slots. Every group after the first
// is preceded by an extra CR LF, which makes the blank line between groups: the rows {"A"} and
// {"B"} yield "A\r\n\r\nB\r\n".
std::string design_window_help_text() {
    std::string text;
    bool first = true;
    for (const auto& group : kHelpGroups) {
        if (!first) text += "\r\n";
        first = false;
        for (std::string_view line : group) {
            // The first empty view ends the group, so a help line can never be empty; a line
            // holding one space (" ") is kept and printed.
            if (line.empty()) break;
            text += line;
            text += "\r\n";
        }
    }
    return text;
}

}  // namespace cytomarin
