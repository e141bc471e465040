#include "session/design_window.h"

#include <algorithm>

#include "engine/action_error.h"
#include "engine/map/amplicon_map.h"
#include "engine/setup/example_records.h"
#include "engine/text/code_page.h"
#include "session/design_window_texts.h"

namespace cytomarin {
namespace {

constexpr std::string_view kFiltersOffHelp =
    "Switch analysis of hairpins, self-complementarity, forward/reverse complementarity and "
    "long single base stretches OFF";
constexpr std::string_view kGoodbye = "Have a nice day. We will be happy if You join us again.";

}  // namespace

DesignWindow::DesignWindow(TDesignVariant variant, Dialogs& dialogs,
                           std::filesystem::path results_directory, PairCheckFactory make_check)
    : variant_(variant),
      dialogs_(dialogs),
      conditions_form_(variant, conditions_, dialogs),
      results_directory_(std::move(results_directory)),
      make_check_(std::move(make_check)) {
    // The mammal selective window shows its empty original-sequence box from the start.
    view.original_box_visible = variant == TDesignVariant::MammalSelective;
    const DesignWindowTexts& texts = design_window_texts(variant);
    view.maximized = texts.maximized_at_first;
    view.results_caption = std::string(texts.results_caption_at_start);
    view.help_box = design_window_help_text();
    view.example_box = with_crlf_line_breaks(example_records());
}

InputAreaBox input_area_front(const DesignWindowView& view) {
    if (view.example_box_visible && view.example_in_front) return InputAreaBox::Example;
    if (view.batch_box_visible) return InputAreaBox::Batch;
    if (view.modified_box_visible) return InputAreaBox::Modified;
    if (view.input_box_visible) return InputAreaBox::Input;
    return InputAreaBox::None;
}

OutputAreaBox output_area_front(const DesignWindowView& view) {
    if (view.help_box_visible) return OutputAreaBox::Help;
    if (view.map_box_visible) return OutputAreaBox::Map;
    if (view.explanation_box_visible) return OutputAreaBox::Explanation;
    if (view.details_box_visible) return OutputAreaBox::Details;
    if (view.report_box_visible) return OutputAreaBox::Report;
    return OutputAreaBox::None;
}

void DesignWindow::timer_tick() {
    if (view.progress_position < 100) ++view.progress_position;
}

// The caption hides itself only while both sequences are shown, to let the original
// sequence be read beside the modified one.
void DesignWindow::modified_caption_clicked() {
    if (view.modified_box_visible && view.original_caption_visible) {
        view.modified_caption_visible = false;
    }
}

void DesignWindow::show_message(MessageKind kind, std::string_view text) {
    dialogs_.show_message({kind, std::string(text)});
}

void DesignWindow::length_of_pasted_sequence() {
    // Counted after upper-casing in every window (the mammal selective window once
    // counted upper-case letters only, half of a lower-case paste).
    const auto n = std::count_if(view.input_box.begin(), view.input_box.end(), [](char c) {
        switch (c) {
            case 'A':
            case 'C':
            case 'G':
            case 'T':
            case 'a':
            case 'c':
            case 'g':
            case 't':
                return true;
            default:
                return false;
        }
    });
    show_message(MessageKind::Information,
                 "The length of pasted sequence is " + std::to_string(n) + " base pairs.");
}

void DesignWindow::explain_filters_off() {
    show_message(MessageKind::Information, kFiltersOffHelp);
}

void DesignWindow::choose_option_a() {
    view.settings.region_option = RegionOption::A;
    view.region_frame_visible = false;
    view.option_a_controls_visible = true;
    view.region_boxes_visible = !batch_mode();
    view.clear_setting_buttons_visible = true;
    view.confirm_button_visible = true;
    view.start_visible = true;
    view.step_start_visible = false;
}

// Either side's "Clear setting" empties its positions, both regions and what was found in
// them, and asks for the conditions again.
void DesignWindow::clear_side_setting(TypedInteger& from, TypedInteger& to) {
    from.clear();
    to.clear();
    forward_region_.clear();
    reverse_region_.clear();
    forward_candidates_.clear();
    reverse_candidates_.clear();
    primer_pairs_ = {};
    conditions_.confirmed = false;
}

void DesignWindow::clear_forward_setting() {
    clear_side_setting(view.bounds.forward_from, view.bounds.forward_to);
}

void DesignWindow::clear_reverse_setting() {
    clear_side_setting(view.bounds.reverse_from, view.bounds.reverse_to);
}

void DesignWindow::show_details() {
    view.map_box_visible = false;
    view.details_box_visible = true;
    view.report_box_visible = false;
}

void DesignWindow::close_details() {
    view.map_box_visible = false;
    view.details_box_visible = false;
    view.report_box_visible = true;
}

void DesignWindow::show_map() {
    view.map_box_visible = true;
}

void DesignWindow::close_map() {
    view.map_box_visible = false;
}

std::string DesignWindow::map_svg() const {
    if (map_text_.empty()) return {};
    MapSubject subject;
    subject.variant = variant_;
    subject.text = map_text_;
    subject.strands = {map_strand_};
    subject.pairs = &reported_pairs_;
    return amplicon_map_svg(subject);
}

void DesignWindow::why_no_pair() {
    view.map_box_visible = false;
    view.explanation_box_visible = true;
}

void DesignWindow::close_explanation() {
    view.explanation_box_visible = false;
}

std::string DesignWindow::explanation() const {
    // A blank line after each design, so that windows read apart.
    std::string text;
    for (const DesignExplanation& design : explanations_) {
        for (const std::string& line : explanation_lines(design))
            text += line + std::string(kLineEnd);
        text += kLineEnd;
    }
    return text;
}

void DesignWindow::load_batch_stream(TextSource& source) {
    load_batch_text({});
    batch_stream_ = &source;
}

void DesignWindow::load_batch_text(std::string text) {
    batch_stream_ = nullptr;
    view.batch_box = std::move(text);
    view.batch_box_visible = true;
    view.input_box_visible = false;
    view.length_button_visible = false;
    view.original_box_visible = false;
    view.region_boxes_visible = false;
    view.settings.quiet_start = true;
}

// What the three resets share: sequences, stores, reports and most controls emptied.
void DesignWindow::reset_common() {
    view.input_box.clear();
    // A text pasted again after a clear is asked about again.
    confirmed_words_.reset();
    view.modified_box.clear();
    view.modified_box_visible = false;
    view.modified_caption_visible = false;
    conversion_done_ = false;
    sequences_ = {};
    put_back_ = {};
    reports_ = {};
    view.report_box_visible = false;
    view.details_box_visible = false;
    view.map_box_visible = false;
    explanations_.clear();
    view.why_no_pair_visible = false;
    view.explanation_box_visible = false;
    map_text_.clear();
    map_gaps_.reset();
    view.tested_pairs.clear();
    view.settings.length_choice = LengthChoice::None;
    view.settings.pairing_limit = TypedDecimal::given(kDefaultPairingLimit);
    view.ranges = {};
    view.settings.region_option = RegionOption::None;
    view.option_b_picture_visible = false;
    view.start_visible = false;
    view.step_start_visible = false;
    view.still_computing_visible = false;
    conditions_.formula = TTmFormula::None;
    conditions_.salt_molar.reset();
    forward_candidates_.clear();
    reverse_candidates_.clear();
    primer_pairs_ = {};
}

// What "Clear_sequence" and "Close" both reset beyond the common part: back to paste
// mode with no regions, both check boxes cleared, the dialog's fields emptied.
void DesignWindow::reset_for_clear_and_close() {
    reset_common();
    view.input_box_visible = true;
    view.batch_box.clear();
    view.batch_box_visible = false;
    view.original_box.clear();
    view.original_box_visible = false;
    view.original_caption_visible = false;
    view.tested_pairs_visible = false;
    view.settings.quiet_start = false;
    view.settings.filters_off = false;
    view.settings.assay = Assay::Bsp;
    view.region_frame_visible = true;
    view.option_a_controls_visible = false;
    view.region_boxes_visible = false;
    view.bounds = {};
    view.strand = DesignStrand::Top;
    forward_region_.clear();
    reverse_region_.clear();
    view.confirm_button_visible = false;
    view.option_b_explanation_visible = false;
    view.progress_bar_visible = false;
    view.results_button_visible = false;
    conditions_form_.reset();
}

void DesignWindow::Clear_sequence() {
    if (host_) host_->close_progress_window();
    reset_for_clear_and_close();
    view.example_buttons_visible = false;
    view.example_in_front = false;
    batch_stream_ = nullptr;
    view.detail_buttons_visible = false;
    view.length_button_visible = true;
    view.clear_setting_buttons_visible = false;
    conditions_.confirmed = false;
    conditions_.primer_millimolar.reset();
}

// "Close" keeps the primer concentration and the confirmation, and the mammal windows
// their detail buttons.
void DesignWindow::Close() {
    if (host_) host_->close_progress_window();
    show_message(MessageKind::Plain, kGoodbye);
    reset_for_clear_and_close();
    if (is_plant(variant_)) view.detail_buttons_visible = false;
    view.window_visible = false;
    if (host_) host_->design_window_closed();
}

void DesignWindow::menu_close() {
    show_message(MessageKind::Plain, kGoodbye);
    reset_common();
    if (variant_ == TDesignVariant::PlantSelective || variant_ == TDesignVariant::MammalSelective) {
        view.original_box.clear();
    }
    view.window_visible = false;
}

// Returns the window to its state before a run, keeping the reports, the settings, the
// typed bounds and the reaction conditions.
void DesignWindow::cleaningRE5() {
    view.input_box.clear();
    view.input_box_visible = true;
    view.modified_box.clear();
    view.original_box.clear();
    sequences_ = {};
    // The text put back into the input box is cleaned and converted at the next
    // confirmation, not taken for the emptied sequences.
    conversion_done_ = false;
    forward_region_.clear();
    reverse_region_.clear();
    forward_candidates_.clear();
    reverse_candidates_.clear();
    primer_pairs_ = {};
    view.tested_pairs.clear();
    view.report_box_visible = false;
    view.modified_box_visible = false;
    view.modified_caption_visible = false;
    view.original_box_visible = false;
    view.original_caption_visible = false;
    view.region_frame_visible = false;
    view.option_a_controls_visible = false;
    view.region_boxes_visible = false;
    view.clear_setting_buttons_visible = false;
    view.confirm_button_visible = false;
    view.option_b_explanation_visible = false;
    view.tested_pairs_visible = false;
    view.detail_buttons_visible = false;
}

}  // namespace cytomarin
