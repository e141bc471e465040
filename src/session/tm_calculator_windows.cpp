/*
 * Drives three melting-temperature calculator windows and the chooser that opens them. The
 * Wetmur-Sninsky and Bolton-McCarthy-Rychlik windows take each concentration from a list item or a
 * typed value in millimolar. With no item, they fall back with a message to a fixed buffer value.
 * Each count appends one result line, and failures inside the action go through run_tool_action.
 * The chooser shows the formula and its reference from the literature list, then makes that
 * calculator visible.
 */
#include "session/tm_calculator_windows.h"

#include "engine/text/code_page.h"
#include "engine/text/number_parse.h"
#include "engine/thermo/tm_calculators.h"
#include "engine/tools/oligo_text.h"
#include "engine/tools/sequence_tools.h"
#include "session/literature.h"

namespace cytomarin {
namespace {

// The message names the value that is used.
constexpr std::string_view kNoPrimerMessage =
    "You did not choose any option, so Cprimer equals 0.000 8 mM.";
constexpr std::string_view kWsNoSaltMessage =
    "You did not choose any option. It is used the option for Csalt in 10x TrueStart Taq Buffer "
    "by Fermentas.";
constexpr std::string_view kBmrNoSaltMessage =
    "You did not choose any option. It is used the option for Csalt in Fermentas_buffer.";

// Molar salt used for the buffer item, or when no item is chosen.
constexpr double kWsBufferSaltMolar = 0.1868;
constexpr double kBmrBufferSaltMolar = 0.05;

double typed_millimolar(const std::string& text) {
    // Typed values are millimolar; for example, "0.0008" becomes 8e-7 M, the default primer
    // concentration.
    return parse_concentration(text) / 1000;
}

// The reference of the literature list with this number, without its number.
std::string reference(int number) {
    // A reference is found by a line break, its number and ".) ", so reference 1 relies on the
    // heading line before it; a number not in the list gives an empty string.
    const std::string prefix = "\n" + std::to_string(number) + ".) ";
    const std::string_view list = literature_list();
    const auto start = list.find(prefix);
    if (start == std::string_view::npos) return {};
    const auto from = start + prefix.size();
    // The reference ends at the next line break or, when there is none, at the list's end, because
    // substr limits the oversized count that npos minus from gives.
    return utf8_to_cp1252(list.substr(from, list.find('\n', from) - from));
}

// One chooser entry: its message and the number of its reference in the literature list; entries
// are indexed by the chooser item.
struct ChooserItem {
    std::string_view message;
    int reference;
};

// Nearest-neighbour thermodynamics; the annealing-temperature paper of the
// Bolton-McCarthy-Rychlik equation; the primer-length study that uses Wallace's rule.
constexpr ChooserItem kChooserItems[] = {
    {"In this case is for counting used nearest-neighbor (NN) thermodynamics. You can read "
     "about this topic in paper:",
     5},
    {"In this case is for counting used equation by Bolton-McCarthy-Rychlik. You can read about "
     "this topic in paper:",
     3},
    {"In this case is for counting used empirical equation by Wallace-Ikatura. You can read "
     "about this topic in paper:",
     1},
};

}  // namespace

WetmurSninskyWindow::WetmurSninskyWindow(Dialogs& dialogs)
    : ToolWindow("TWS", "WS"), dialogs_(dialogs) {}

double WetmurSninskyWindow::primer_molar() {
    // With no item picked, the message is shown and 8e-7 M is returned, the same value as item 0.
    if (!primer_item) {
        dialogs_.show_message({MessageKind::Plain, std::string(kNoPrimerMessage)});
        return 8e-7;
    }
    switch (*primer_item) {
        case 0:
            return 8e-7;
        case 1:
            return 2e-7;
        default:
            // Any item above 1 reads the typed field as millimolar.
            return typed_millimolar(primer_text);
    }
}

double WetmurSninskyWindow::salt_molar() {
    if (!salt_item) {
        dialogs_.show_message({MessageKind::Plain, std::string(kWsNoSaltMessage)});
        return kWsBufferSaltMolar;
    }
    // Item 0 is the buffer; any other item reads the typed millimolar field.
    return *salt_item == 0 ? kWsBufferSaltMolar : typed_millimolar(salt_text);
}

void WetmurSninskyWindow::count() {
    run_tool_action(dialogs_, [&] {
        const std::string oligo = oligo_of(input);
        // The primer is asked for before the salt.
        const double primer = primer_molar();
        const double salt = salt_molar();
        // The line is appended, so the results of several counts gather until clear.
        result_box.add(wetmur_sninsky_line(calculator_tm_wetmur_sninsky(oligo, salt, primer)));
    });
}

void WetmurSninskyWindow::clear() {
    input.clear();
    salt_text.clear();
    primer_text.clear();
    result_box.clear();
}

BoltonMcCarthyRychlikWindow::BoltonMcCarthyRychlikWindow(Dialogs& dialogs)
    : ToolWindow("TBMR", "BMR"), dialogs_(dialogs) {}

void BoltonMcCarthyRychlikWindow::count() {
    run_tool_action(dialogs_, [&] {
        const std::string oligo = oligo_of(input);
        // The GC content comes before the salt: of no A, C, G or T it fails at once.
        if (acgt_only(oligo).empty()) throw_invalid_operation();
        double salt = kBmrBufferSaltMolar;
        if (!salt_item) {
            dialogs_.show_message({MessageKind::Plain, std::string(kBmrNoSaltMessage)});
        } else if (*salt_item == 1) {
            salt = typed_millimolar(salt_text);
        }
        result_box.add(
            bolton_mccarthy_rychlik_line(calculator_tm_bolton_mccarthy_rychlik(oligo, salt)));
    });
}

void BoltonMcCarthyRychlikWindow::clear() {
    input.clear();
    salt_text.clear();
    result_box.clear();
}

WallaceIkaturaWindow::WallaceIkaturaWindow(Dialogs& dialogs)
    : ToolWindow("TWI_Form", "WI_Form"), dialogs_(dialogs) {}

void WallaceIkaturaWindow::count() {
    run_tool_action(dialogs_, [&] {
        result_box.add(wallace_ikatura_line(calculator_tm_wallace_ikatura(oligo_of(input))));
    });
}

void WallaceIkaturaWindow::clear() {
    input.clear();
    result_box.clear();
}

// The calculators are stored in the order of kChooserItems, so item 0 opens Wetmur-Sninsky, item 1
// Bolton-McCarthy-Rychlik and item 2 Wallace-Ikatura.
TmChooserWindow::TmChooserWindow(Dialogs& dialogs, ToolWindow& wetmur_sninsky, ToolWindow& bolton,
                                 ToolWindow& wallace)
    : ToolWindow("TTm_Form", "Tm_Form"),
      dialogs_(dialogs),
      calculators_{&wetmur_sninsky, &bolton, &wallace} {}

void TmChooserWindow::choose(int item) {
    // Choosing the selected item again, or an index outside the three entries, does nothing, so
    // the message appears only on a change.
    if (selected == item || item < 0 || item > 2) return;
    selected = item;
    const ChooserItem& chosen = kChooserItems[item];
    dialogs_.show_message(
        {MessageKind::Plain, std::string(chosen.message) + " " + reference(chosen.reference)});
    // The chosen calculator is only shown; the one chosen before is not hidden.
    calculators_[item]->visible = true;
}

}  // namespace cytomarin
