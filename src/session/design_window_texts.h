#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/setup/design_variant.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {

// The items of the primer-length group, for the three choices after None.
inline constexpr std::array<std::string_view, 3> kLengthItemCaptions = {
    "25 - 30 nucleotides", "25 - 35 nucleotides", "25 - 40 nucleotides"};

// How "Save output" writes the shown report.
enum class SaveFormat { RichText, PlainText };

// What the results button does after a batch run.
enum class ResultsBrowse {
    // Browse the results directory; choosing a file does nothing more.
    Quietly,
    // Browse and name the chosen file in a message.
    NamingTheFile,
};

// The captions, filters and behaviours in which the four design windows differ beyond
// the variant's own constants.
struct DesignWindowTexts {
    std::string_view option_b_caption;
    std::string_view option_b_explanation;
    std::string_view show_details;
    std::string_view close_details;
    std::string_view save_output;
    std::string_view save_as_picture;
    std::string_view open_file;
    std::string_view load_example;
    std::string_view results_caption_at_start;
    std::string_view open_filter;  // empty: all files
    std::string_view save_filter;
    SaveFormat save_format;
    ResultsBrowse results_browse;
    int timer_interval_ms;  // 0: the window has no timer
    bool maximized_at_first;
};

const DesignWindowTexts& design_window_texts(TDesignVariant variant);

// The names and captions of a variant's design window and conditions dialog.
struct VariantCaptions {
    std::string_view window_name;  // object name of the design window
    std::string_view window_caption;
    std::string_view conditions_name;  // object name of its conditions dialog
    std::string_view conditions_caption;
    std::string_view length_group_caption;
    std::string_view pairing_limit_caption;
    std::string_view bmr_salt_item_caption;  // second item of the "C salt" group
};

const VariantCaptions& variant_captions(TDesignVariant variant);

// The item of the "Temperature" group; empty for no formula.
std::string_view formula_caption(TTmFormula formula);

// Texts that are the same in all four windows.
namespace design_captions {
inline constexpr std::string_view kInputArea =
    "Paste the sequence (5\xb4- 3\xb4), min 200 bp - max 3000 bp";
inline constexpr std::string_view kModifiedSequence = "Bisulfite modified DNA sequence";
inline constexpr std::string_view kOriginalSequence = "Original sequence";
inline constexpr std::string_view kForwardRegion = "Region for forward primer (min 30 bp)";
inline constexpr std::string_view kReverseRegion = "Region for reverse primer (min 30 bp)";
inline constexpr std::string_view kShowMap = "Show map";
inline constexpr std::string_view kCloseMap = "Close map";
inline constexpr std::string_view kWhyNoPair = "Why no pair?";
inline constexpr std::string_view kCloseExplanation = "Close explanation";
inline constexpr std::string_view kSaveMap = "Save map...";
inline constexpr std::string_view kMapNotSaved = "The map could not be saved to ";
inline constexpr std::string_view kTestedPairs =
    "Number of hypothetical primer pairs which have been tested: ";
inline constexpr std::string_view kStillComputing = "Still computing!";
inline constexpr std::string_view kTemperature = "Temperature";
inline constexpr std::string_view kFiltersOff = "filters off";
inline constexpr std::string_view kQuietStart = "Do not show notifications on start";
inline constexpr std::string_view kBottomStrand =
    "Design on the bottom strand (the reverse complement)";
inline constexpr std::string_view kMethylationSpecificPairs = "Methylation-specific pairs";
inline constexpr std::string_view kSpecificity = "Check specificity against\x85";
inline constexpr std::string_view kSpecificityAgainst = "Check specificity against ";
inline constexpr std::string_view kChooseConvertedGenome =
    "A converted genome (a folder made by cytomarin-cli index)";
inline constexpr std::string_view kRegionFrame = "Setting of regions for primer searching";
inline constexpr std::string_view kOptionA = " A.) choose the regions by yourself";
inline constexpr std::string_view kLengthOfPaste = "Length of pasted sequence";
inline constexpr std::string_view kClearSequence = "Clear_sequence";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kLoadFromFile = "load from file";
inline constexpr std::string_view kExample = "example";
inline constexpr std::string_view kCloseExample = "Close example";
inline constexpr std::string_view kConfirm = "Confirm regions for primers";
inline constexpr std::string_view kClearForward = "Clear setting for forward primer";
inline constexpr std::string_view kClearReverse = "Clear setting for reverse primer";
inline constexpr std::string_view kStart = "Start!";
inline constexpr std::string_view kStepStart = "START!";
inline constexpr std::string_view kFrom = "from";
inline constexpr std::string_view kTo = "to";
inline constexpr std::string_view kRangesGroup = "Amplicon and Tm ranges";
inline constexpr std::string_view kAmpliconRange = "Amplicon (bp) from";
inline constexpr std::string_view kTmRange =
    "Tm (\xB0"
    "C) above";
inline constexpr std::string_view kTmDifference =
    "Tm difference below (\xB0"
    "C)";
inline constexpr std::string_view kMenuFile = "File";
inline constexpr std::string_view kMenuHelp = "Help";
inline constexpr std::string_view kMenuClose = "close";
inline constexpr std::string_view kMenuHelpItem = "help";
inline constexpr std::string_view kMenuCloseHelp = "close help";
inline constexpr std::string_view kLoadFromFileFilter = "text files|*.txt";
inline constexpr std::string_view kResultsFilter = "text file|*.txt";
inline constexpr std::string_view kPictureFilter =
    "Bitmaps (*.bmp)|*.bmp|Rich text (*.rtf)|*.rtf|All files (*)|*";
}  // namespace design_captions

// The window's fixed help text, as its box holds it (lines ending CR LF).
std::string design_window_help_text();

}  // namespace cytomarin
