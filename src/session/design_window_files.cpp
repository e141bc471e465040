// What moves text into and out of a design window: files, the examples, saving the shown
// report, the results button and the window's help.
#include "engine/action_error.h"
#include "engine/text/code_page.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_file.h"
#include "session/design_window.h"
#include "session/design_window_texts.h"

namespace cytomarin {
namespace {

// A file's text as a box holds it.
std::string as_box_text(std::string_view file_text) {
    return utf8_to_cp1252(with_crlf_line_breaks(file_text));
}

}  // namespace

// The chosen file's text, or nothing when the dialog was cancelled or the file could not
// be read (its error then shown).
std::optional<std::string> DesignWindow::read_chosen_file(std::string_view filter) {
    const auto path = dialogs_.choose_file({FileDialogKind::Open, std::string(filter), {}});
    if (!path) return std::nullopt;
    try {
        return as_box_text(read_text_file(*path));
    } catch (const ActionError& error) {
        show_message(MessageKind::Error, error.what());
        return std::nullopt;
    }
}

void DesignWindow::open_file() {
    if (auto text = read_chosen_file(design_window_texts(variant_).open_filter)) {
        view.input_box = std::move(*text);
    }
}

void DesignWindow::load_from_file() {
    auto text = read_chosen_file(design_captions::kLoadFromFileFilter);
    if (!text) return;
    load_batch_text(std::move(*text));
    view.example_in_front = false;
    if (variant_ == TDesignVariant::PlantNonSelective) view.original_caption_visible = false;
}

void DesignWindow::show_example() {
    view.example_box_visible = true;
    view.example_buttons_visible = true;
    view.example_in_front = true;
}

// The example box keeps its edits; what it holds is what is loaded.
void DesignWindow::load_example() {
    load_batch_text(view.example_box);
    close_example();
}

void DesignWindow::close_example() {
    view.example_box_visible = false;
    view.example_buttons_visible = false;
    view.example_in_front = false;
}

// The report or the details, whichever is shown, written in the window's format to a
// file the person chooses. The two are never shown together.
void DesignWindow::save_shown_report(FileDialogKind kind) {
    const DesignWindowTexts& texts = design_window_texts(variant_);
    const std::string filter(kind == FileDialogKind::SavePicture ? design_captions::kPictureFilter
                                                                 : texts.save_filter);
    const auto save = [&](const std::string& report) {
        const auto path = dialogs_.choose_file({kind, filter, {}});
        if (!path) return;
        try {
            write_text_file(*path, texts.save_format == SaveFormat::RichText
                                       ? rich_text_document(report)
                                       : report);
        } catch (const ActionError& error) {
            show_message(MessageKind::Error, error.what());
        }
    };
    if (view.report_box_visible) save(reports_.short_report);
    if (view.details_box_visible) save(reports_.long_report);
}

void DesignWindow::save_output() {
    save_shown_report(FileDialogKind::Save);
}

void DesignWindow::save_as_picture() {
    save_shown_report(FileDialogKind::SavePicture);
}

// The results are browsed where the runs wrote them; the program's working directory is
// never changed.
void DesignWindow::results_button() {
    const auto path = dialogs_.choose_file(
        {FileDialogKind::Open, std::string(design_captions::kResultsFilter), results_directory_});
    if (design_window_texts(variant_).results_browse == ResultsBrowse::Quietly) return;
    if (path) {
        show_message(MessageKind::Plain, "File : " + utf8_to_cp1252(path->string()));
    } else {
        show_message(MessageKind::Plain, "Open file was cancelled");
    }
}

void DesignWindow::show_help() {
    view.help_box_visible = true;
}

void DesignWindow::close_help() {
    view.help_box_visible = false;
}

}  // namespace cytomarin
