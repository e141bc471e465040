// The views of the end-stability window, the Tm chooser, the three calculators and the
// nearest-neighbour window.
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/keyboard_focus.h"
#include "ui/tool_widgets.h"

namespace cytomarin::ui {
namespace {

// Count, Clear and Close of a calculator.
template <typename Calculator>
void calculator_buttons(ToolWindowWidget* w, Calculator& m) {
    // Each lambda holds a reference to the model, so the model must outlive the widget. button()
    // follows every action with the window's change callback, so every view catches up after a
    // count or a clear.
    w->button_row({
        {"count_button", "Count", [&m] { m.count(); }},
        {"clear_button", "Clear", [&m] { m.clear(); }},
        {"close_button", "Close", [&m] { m.close(); }},
    });
}

// This is the opening prompt shared by the Wetmur-Sninsky, Bolton-McCarthy-Rychlik and
// Wallace-Ikatura calculators.
constexpr const char* kInsertPrimer = "Insert sequence of primer for melting temperature counting";

}  // namespace

// Each helper appends to the window's vertical layout, so the order of the calls below is the
// order of the rows on screen.
ToolWindowWidget* make_end_stability_widget(EndStabilityWindow& m, std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Insert primer sequence for counting thermodynamic stability of its ends");
    w->field("primer", m.primer);
    QLabel* five_label =
        w->label("Total free energy and stability is counted from these first six nucleotides:");
    QLineEdit* five = w->field("five_prime_box", m.five_prime_box);
    QLabel* three_label =
        w->label("Total free energy and stability is counted from these last six nucleotides:");
    QLineEdit* three = w->field("three_prime_box", m.three_prime_box);
    // Passing true leaves the result box with no edit handler, so result_box.text changes only
    // through the model.
    QPlainTextEdit* result = w->text_box("result_box", m.result_box.text, true);
    // The six-nucleotide boxes stay bound fields, but read-only: textEdited never fires from
    // typing, so they only show what the model wrote into five_prime_box and three_prime_box.
    for (QLineEdit* box : {five, three})
        read_only(box);
    // The casts give the initializer list one element type. All five controls appear and disappear
    // together with results_visible, and bind_visible keeps their space while they are hidden.
    for (QWidget* shown : {static_cast<QWidget*>(five_label), static_cast<QWidget*>(five),
                           static_cast<QWidget*>(three_label), static_cast<QWidget*>(three),
                           static_cast<QWidget*>(result)})
        w->bind_visible(shown, m.results_visible);
    // This window builds its own row instead of using calculator_buttons because it adds a fourth
    // button, print, after Close.
    w->button_row({
        {"count_button", "Count", [&m] { m.count(); }},
        {"clear_button", "Clear", [&m] { m.clear(); }},
        {"close_button", "Close", [&m] { m.close(); }},
        {"print_button", "print", [&m] { m.print(); }},
    });
    // This replaces the default of 520 by 420 set in the constructor.
    w->resize(640, 460);
    return w;
}

// The choice is given an on_choose handler, so a click does not write m.selected directly.
// choose() receives the radio id and then every window refreshes. Only kItems[0] to kItems[2]
// become buttons, with ids 0, 1 and 2 in that order, so the id is an index into kItems.
ToolWindowWidget* make_tm_chooser_widget(TmChooserWindow& m, std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Select your option for melting temperature counting");
    // The choice acts at once: a word on the formula, then its calculator.
    w->choice("tm_equations", "Tm equations",
              {TmChooserWindow::kItems[0], TmChooserWindow::kItems[1], TmChooserWindow::kItems[2]},
              m.selected, nullptr, [&m](int item) { m.choose(item); });
    // The window has no Count or Clear buttons; the work happens in choose().
    w->button("close_button", "Close", [&m] { m.close(); });
    w->resize(420, 240);
    return w;
}

// The two radio groups share one horizontal row, and the typed values sit beneath them in a second
// row. salt_item takes id 0 or 1, and primer_item takes id 0, 1 or 2.
ToolWindowWidget* make_wetmur_sninsky_widget(WetmurSninskyWindow& m,
                                             std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label(kInsertPrimer);
    w->field("input", m.input);
    // row() appends a new horizontal layout at the bottom of the window. Passing it as the layout
    // argument places both groups side by side instead of stacked.
    QHBoxLayout* groups = w->row();
    w->choice("salt_group", "Csalt",
              {WetmurSninskyWindow::kSaltItems[0], WetmurSninskyWindow::kSaltItems[1]}, m.salt_item,
              groups);
    w->choice("primer_group", "Cprimer",
              {WetmurSninskyWindow::kPrimerItems[0], WetmurSninskyWindow::kPrimerItems[1],
               WetmurSninskyWindow::kPrimerItems[2]},
              m.primer_item, groups);
    // The typed salt and primer values keep the same left-to-right order as the groups above them.
    QHBoxLayout* typed = w->row();
    w->field("salt_text", m.salt_text, typed);
    w->field("primer_text", m.primer_text, typed);
    w->label("Melting temperature of inserted sequence is:");
    w->text_box("result_box", m.result_box.text, true);
    calculator_buttons(w, m);
    w->resize(720, 460);
    return w;
}

// No row is made here, so the salt group and its field stack vertically. There is no resize call,
// so the window keeps 520 by 420.
ToolWindowWidget* make_bolton_mccarthy_rychlik_widget(BoltonMcCarthyRychlikWindow& m,
                                                      std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label(kInsertPrimer);
    w->field("input", m.input);
    w->choice(
        "salt_group", "Csalt",
        {BoltonMcCarthyRychlikWindow::kSaltItems[0], BoltonMcCarthyRychlikWindow::kSaltItems[1]},
        m.salt_item);
    w->field("salt_text", m.salt_text);
    w->label("Melting temperature of inserted sequence is: ");
    w->text_box("result_box", m.result_box.text, true);
    calculator_buttons(w, m);
    return w;
}

// This window has only the sequence and the result, and it also keeps the constructor's 520 by
// 420.
ToolWindowWidget* make_wallace_ikatura_widget(WallaceIkaturaWindow& m,
                                              std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label(kInsertPrimer);
    w->field("input", m.input);
    w->label("Melting temperature of inserted sequence is: ");
    w->text_box("result_box", m.result_box.text, true);
    calculator_buttons(w, m);
    return w;
}

ToolWindowWidget* make_nearest_neighbor_widget(NearestNeighborWindow& m,
                                               std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Oligo 1 (5' to 3'):");
    w->field("first", m.first);
    w->label("Oligo 2 (5' to 3'), for the dimer of the two; empty: oligo 1 with itself:");
    w->field("second", m.second);
    QHBoxLayout* reaction = w->row();
    // store refers to a model member, so each field made in the loop writes straight into
    // m.monovalent, m.magnesium and the others. name becomes the field's object name.
    struct Concentration {
        const char* name;
        const char* caption;
        std::string& store;
    };
    // Each pass adds a caption and then its field to the same row, so all five pairs sit on one
    // line. The temperature caption is split after the escape so that "C", itself a hex digit, is
    // not read as part of it.
    for (const Concentration& c : {Concentration{"monovalent", "Na+ + K+ (mM)", m.monovalent},
                                   Concentration{"magnesium", "Mg2+ (mM)", m.magnesium},
                                   Concentration{"dntp", "dNTP (mM)", m.dntp},
                                   Concentration{"oligo", "each oligo (nM)", m.oligo},
                                   Concentration{"temperature",
                                                 "dG at (\xb0"
                                                 "C)",
                                                 m.temperature}}) {
        // With the reaction row passed in, the label is added there rather than as a row of its
        // own.
        w->label(c.caption, reaction);
        w->field(c.name, c.store, reaction);
    }
    w->choice("salt_correction", "Salt correction of Tm",
              {NearestNeighborWindow::kSaltCorrectionItems[0],
               NearestNeighborWindow::kSaltCorrectionItems[1]},
              m.salt_correction_item);
    QPlainTextEdit* result = w->text_box("result_box", m.result_box.text, true);
    result->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // With wrapping off, each result line stays one line and the box scrolls sideways instead.
    result->setLineWrapMode(QPlainTextEdit::NoWrap);
    calculator_buttons(w, m);
    // This is the largest of these windows, sized for the five concentration pairs and the wide
    // result box.
    w->resize(900, 640);
    return w;
}

}  // namespace cytomarin::ui
