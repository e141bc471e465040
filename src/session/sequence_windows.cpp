/*
 * Backs three sequence windows. The reverse-complement window gathers its results in a line box,
 * the ACGT filter rewrites its own box in place, and the sequence finder keeps a list of the
 * places it found. The conversions come from the engine's sequence tools; these methods only move
 * text between the boxes and the notes.
 */
#include "session/sequence_windows.h"

namespace cytomarin {
namespace {

// Blanks and control characters (line breaks) off both ends.
std::string trimmed(std::string_view text) {
    // Every byte at or below the space counts as blank, so tabs, CR and LF are cut; bytes above
    // 127 become large values through the cast and are kept.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return std::string(text.substr(from, to - from));
}

}  // namespace

ReverseComplementWindow::ReverseComplementWindow() : ToolWindow("TRC_Form", "RC_Form") {}

void ReverseComplementWindow::reverse_complement() {
    // The note is taken from the raw input before it is converted.
    left_out_note = cytomarin::left_out_note(input);
    output.add(reverse_complement_of_bases(input));
    // Trims both ends of the whole gathered text, not only the new line; the reverse and
    // complement buttons do no trimming.
    output.text = trimmed(output.text);
}

void ReverseComplementWindow::just_reverse() {
    output.add(cytomarin::just_reverse(input));
}

void ReverseComplementWindow::just_complement() {
    output.add(cytomarin::just_complement(input));
}

void ReverseComplementWindow::clear() {
    input.clear();
    output.clear();
    left_out_note.clear();
}

AcgtFilterWindow::AcgtFilterWindow() : ToolWindow("TAGCT_form", "AGCT_form") {}

void AcgtFilterWindow::clean_unwanted_characters() {
    left_out_note = cytomarin::left_out_note(box);
    // The note must be taken first, from the text before cleaning; the box is then replaced by its
    // ACGT letters followed by CR LF.
    box = acgt_only(box) + "\r\n";
}

void AcgtFilterWindow::clear_input() {
    box.clear();
    left_out_note.clear();
}

SequenceFinderWindow::SequenceFinderWindow(Dialogs& dialogs)
    : ToolWindow("TSF_Form", "SF_Form"), dialogs_(dialogs) {}

void SequenceFinderWindow::find() {
    const auto found = find_first(text, query);
    // A failed search shows a message and leaves the earlier marks in place.
    if (!found) {
        dialogs_.show_message({MessageKind::Plain, std::string(kNotFoundMessage)});
        return;
    }
    marks.push_back(*found);
}

void SequenceFinderWindow::clear_all() {
    text.clear();
    query.clear();
    marks.clear();
}

}  // namespace cytomarin
