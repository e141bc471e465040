// The views of the sequence utilities and the base-composition windows.
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/bindings.h"
#include "ui/box_text.h"
#include "ui/tool_widgets.h"

namespace cytomarin::ui {
// Builds the reverse-complement window from the model's input and output texts and its left-out
// note. Each button calls one model action. The lambdas hold m by reference, so the model must
// outlive the widget.
ToolWindowWidget* make_reverse_complement_widget(ReverseComplementWindow& m,
                                                 std::function<void()> changed) {
    // The changed callback is handed to ToolWindowWidget together with the model.
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Insert your sequence, please.");
    w->text_box("input", m.input, false);
    w->label("Reverse complement sequence");
    w->text_box("output", m.output.text, true);
    w->note("left_out_note", m.left_out_note);
    w->button_row({
        {"reverse_complement", "Reverse complement", [&m] { m.reverse_complement(); }},
        {"just_reverse", "just reverse", [&m] { m.just_reverse(); }},
        {"just_complement", "just complement", [&m] { m.just_complement(); }},
        {"clear_button", "Clear", [&m] { m.clear(); }},
        {"close_button", "Close", [&m] { m.close(); }},
    });
    w->resize(640, 480);
    return w;
}

// A single box serves as both the sequence typed in and the cleaned result, with no separate
// output box.
ToolWindowWidget* make_acgt_filter_widget(AcgtFilterWindow& m, std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Insert your sequence, please.");
    w->text_box("box", m.box, false);
    w->note("left_out_note", m.left_out_note);
    w->button_row({
        {"clean", "Clean unwanted characters", [&m] { m.clean_unwanted_characters(); }},
        {"clear_input", "Clear input", [&m] { m.clear_input(); }},
        {"close_button", "Close", [&m] { m.close(); }},
    });
    return w;
}

// The text is a QTextEdit built here instead of a text_box because marks need character formats.
// Each edit is copied into m.text through to_box_text, and refresh colours the marks the model
// found.
ToolWindowWidget* make_sequence_finder_widget(SequenceFinderWindow& m,
                                              std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Insert text with searched sequnce ");
    auto* text = named<QTextEdit>("text");
    text->setAcceptRichText(false);
    text->setTabChangesFocus(true);
    w->layout_box()->addWidget(text, 1);
    QObject::connect(text, &QTextEdit::textChanged, w,
                     [&m, text] { m.text = to_box_text(text->toPlainText()); });
    w->label("Insert sequence what you are looking for (primer, string)");
    // The searched sequence is bound to m.query.
    w->field("query", m.query);
    // Each mark green at 12 points, on the text as the model holds it.
    w->on_refresh([&m, text] {
        // Reloading the text also wipes earlier formatting. It happens when the widget's text
        // differs from the model's, or when there are no marks left to show. When the text matches
        // and marks exist, the text is kept and the new formats merge over it.
        if (to_box_text(text->toPlainText()) != m.text || m.marks.empty()) {
            // Without the blocker, setPlainText would fire textChanged and write the text straight
            // back into m.text.
            const QSignalBlocker quiet(text);
            text->setPlainText(to_qt(m.text));
        }
        QTextCharFormat mark;
        mark.setForeground(QColor(0, 255, 0));
        mark.setFontPointSize(12);
        const QSignalBlocker quiet(text);
        for (const Occurrence& at : m.marks) {
            // Positions count a line break of the box as two characters, the widget as one.
            const std::string before = m.text.substr(0, at.start);
            const int start = static_cast<int>(to_qt(before).size());
            QTextCursor cursor(text->document());
            cursor.setPosition(start);
            cursor.setPosition(start + static_cast<int>(at.length), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(mark);
            // Setting the text cursor each time leaves the last mark selected in the widget.
            text->setTextCursor(cursor);
        }
    });
    w->button_row({
        {"find", "Find!", [&m] { m.find(); }},
        {"clear_all", "Clear all", [&m] { m.clear_all(); }},
        {"close_button", "Close", [&m] { m.close(); }},
    });
    return w;
}

ToolWindowWidget* make_gc_content_widget(GcContentWindow& m, std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Insert sequence of your interest for GC content counting");
    w->field("field", m.field);
    w->text_box("result_box", m.result_box.text, true);
    w->button_row({
        {"count_button", "Count", [&m] { m.count(); }},
        {"clear_button", "Clear", [&m] { m.clear(); }},
        {"close_button", "Close", [&m] { m.close(); }},
    });
    return w;
}

ToolWindowWidget* make_base_count_widget(BaseCountWindow& m, std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Paste your sequence (in 5 - 3 direction), please.");
    w->text_box("input", m.input, false);
    // Each name pairs with the model box whose text it shows. The order decides the rows: the
    // first four are counts, the rest ratios.
    const std::pair<const char*, LineBox*> kBoxes[] = {
        {"a_box", &m.a_box},
        {"c_box", &m.c_box},
        {"t_box", &m.t_box},
        {"g_box", &m.g_box},
        {"g_ratio_box", &m.g_ratio_box},
        {"c_ratio_box", &m.c_ratio_box},
        {"cg_box", &m.cg_box},
        {"chg_box", &m.chg_box},
    };
    QHBoxLayout* counts = w->row();
    QHBoxLayout* ratios = w->row();
    for (std::size_t i = 0; i < std::size(kBoxes); ++i)
        w->text_box(kBoxes[i].first, kBoxes[i].second->text, true, i < 4 ? counts : ratios);
    w->button_row({
        {"count_button", "count", [&m] { m.count(); }},
        {"acgt_filter", "ACGT_filter", [&m] { m.acgt_filter(); }},
        {"length_button", "length", [&m] { m.length(); }},
        {"clear_button", "clear", [&m] { m.clear(); }},
        {"close_button", "close", [&m] { m.close(); }},
    });
    w->resize(1100, 560);
    return w;
}

// Picks the builder and the desktop's model for each Tool. BaseCount breaks out to the final
// return, which also serves any value outside the enum.
ToolWindowWidget* make_tool_widget(Desktop& d, Tool tool, std::function<void()> changed) {
    switch (tool) {
        case Tool::DotPlot:
            return make_dot_plot_widget(d.dot_plot, std::move(changed));
        case Tool::Complementarity:
            return make_complementarity_widget(d.complementarity, std::move(changed));
        case Tool::Hairpins:
            return make_hairpin_widget(d.hairpins, std::move(changed));
        case Tool::ReverseComplement:
            return make_reverse_complement_widget(d.reverse_complement, std::move(changed));
        case Tool::AcgtFilter:
            return make_acgt_filter_widget(d.acgt_filter, std::move(changed));
        case Tool::SequenceFinder:
            return make_sequence_finder_widget(d.sequence_finder, std::move(changed));
        case Tool::EndStability:
            return make_end_stability_widget(d.end_stability, std::move(changed));
        case Tool::TmChoice:
            return make_tm_chooser_widget(d.tm_chooser, std::move(changed));
        case Tool::WetmurSninsky:
            return make_wetmur_sninsky_widget(d.wetmur_sninsky, std::move(changed));
        case Tool::BoltonMcCarthyRychlik:
            return make_bolton_mccarthy_rychlik_widget(d.bolton_mccarthy_rychlik,
                                                       std::move(changed));
        case Tool::WallaceIkatura:
            return make_wallace_ikatura_widget(d.wallace_ikatura, std::move(changed));
        case Tool::GcContent:
            return make_gc_content_widget(d.gc_content, std::move(changed));
        case Tool::NearestNeighbor:
            return make_nearest_neighbor_widget(d.nearest_neighbor, std::move(changed));
        case Tool::BaseCount:
            break;
    }
    return make_base_count_widget(d.base_count, std::move(changed));
}

}  // namespace cytomarin::ui
