/*
 * Two tool windows: the GC-content window appends one gc_content_line of its field per count, and
 * the base-count window upper-cases its input and appends each count or ratio to its own box. Both
 * clears empty the input and every result box.
 */
#include "session/composition_windows.h"

#include "engine/text/letter_case.h"
#include "engine/tools/base_composition.h"
#include "engine/tools/sequence_tools.h"

namespace cytomarin {

GcContentWindow::GcContentWindow() : ToolWindow("TGC_content", "GC_content") {}

void GcContentWindow::count() {
    result_box.add(gc_content_line(field));
}

void GcContentWindow::clear() {
    field.clear();
    result_box.clear();
}

BaseCountWindow::BaseCountWindow(Dialogs& dialogs)
    : ToolWindow("Tbase_count_form", "base_count_form"), dialogs_(dialogs) {}

void BaseCountWindow::count() {
    // The input is upper-cased in place, so the field shows the upper-cased text afterwards.
    input = to_upper(input);
    const auto lines = base_count_lines(input);
    // With no result, only a warning is shown and no box gains a line.
    if (!lines) {
        dialogs_.show_message({MessageKind::Warning, std::string(kNoBasesMessage)});
        return;
    }
    a_box.add(lines->a);
    c_box.add(lines->c);
    t_box.add(lines->t);
    g_box.add(lines->g);
    g_ratio_box.add(lines->g_ratio);
    c_ratio_box.add(lines->c_ratio);
    cg_box.add(lines->cg_ratio);
    // The CG box gains two lines per count, the ratio and the per-40 figure.
    cg_box.add(lines->cg_per_40);
    chg_box.add(lines->chg_ratio);
}

void BaseCountWindow::acgt_filter() {
    // The filtered text is ended with a CR LF line break.
    input = acgt_only(input) + "\r\n";
}

void BaseCountWindow::length() {
    dialogs_.show_message({MessageKind::Plain, length_message(input)});
}

void BaseCountWindow::clear() {
    input.clear();
    for (LineBox* box :
         {&a_box, &c_box, &t_box, &g_box, &g_ratio_box, &c_ratio_box, &cg_box, &chg_box})
        box->clear();
}

}  // namespace cytomarin
