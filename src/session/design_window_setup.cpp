// "Confirm regions for primers", the option-B set-up and the reaction conditions they
// establish.
#include "engine/design/design_steps.h"
#include "engine/setup/paste_length_check.h"
#include "engine/setup/sequence_cleaning.h"
#include "session/design_window.h"

namespace cytomarin {
namespace {

void show_all(Dialogs& dialogs, const std::vector<UserMessage>& messages) {
    for (const UserMessage& message : messages)
        dialogs.show_message(message);
}

}  // namespace

// The length checks of the input box: the text cut and the messages shown; a text too
// short also empties both regions.
bool DesignWindow::input_too_short() {
    PasteLengthCheck check = check_paste_length(view.input_box);
    view.input_box = std::move(check.text);
    for (const auto& message : check.messages)
        dialogs_.show_message(message);
    if (check.too_short) {
        forward_region_.clear();
        reverse_region_.clear();
    }
    return check.too_short;
}

void DesignWindow::paste_conversion(bool hide_input_box) {
    if (conversion_done_) return;
    const std::string raw = view.input_box;
    // A text put back after a run is the modified sequence of the strand that run
    // designed, with the gaps of the sequence it came from. On that strand the design
    // starts again from it; the other strand is designed from the text that run came from.
    const bool put_back = raw == put_back_.text;
    if (!put_back || view.strand == put_back_.strand) {
        const bool on_bottom = put_back && put_back_.strand == DesignStrand::Bottom;
        map_text_ = on_bottom ? reverse_complement_in_layout(raw) : raw;
        map_gaps_.reset();
        if (put_back) {
            map_gaps_ = on_bottom ? mirrored_gaps(put_back_.gaps, raw.size()) : put_back_.gaps;
        }
    }
    show_all(dialogs_, convert_on_shown_strand());
    if (hide_input_box) view.input_box_visible = false;
    conversion_done_ = true;
}

std::vector<UserMessage> DesignWindow::convert_on_shown_strand() {
    const bool on_bottom = view.strand == DesignStrand::Bottom;
    std::optional<std::vector<std::size_t>> gaps = map_gaps_;
    if (gaps && on_bottom) gaps = mirrored_gaps(*gaps, map_text_.size());
    PastedSequence pasted =
        convert_pasted_text(on_bottom ? reverse_complement_in_layout(map_text_) : map_text_,
                            variant_, gaps ? &*gaps : nullptr);
    map_strand_ = view.strand;
    sequences_ = std::move(pasted.sequences);
    view.original_box = sequences_.cleaned_sequence;
    view.modified_box = sequences_.modified_sequence;
    view.modified_box_visible = true;
    view.input_box = sequences_.converted_sequence;
    return std::move(pasted.messages);
}

// The box may be ticked or cleared after the sequence was converted, even after a run:
// the run designs the strand it shows then. The regions keep their positions, counted on
// that strand; the messages were those of the same text's conversion and cut already.
void DesignWindow::follow_shown_strand() {
    if (batch_mode() || !conversion_done_ || view.strand == map_strand_) return;
    convert_on_shown_strand();
    // What the last run found belongs to the other strand.
    reported_pairs_.clear();
    forward_candidates_.clear();
    reverse_candidates_.clear();
    primer_pairs_ = {};
    view.tested_pairs.clear();
    if (!forward_region_.empty() || !reverse_region_.empty()) {
        RegionSetUp setup = cut_search_regions(sequences_.converted_sequence, view.bounds);
        forward_region_ = std::move(setup.forward_region);
        reverse_region_ = std::move(setup.reverse_region);
    }
}

void DesignWindow::delete_blank_input_lines() {
    std::string kept;
    std::size_t start = 0;
    while (start < view.input_box.size()) {
        auto end = view.input_box.find("\r\n", start);
        const bool last = end == std::string::npos;
        if (last) end = view.input_box.size();
        const std::string_view line = std::string_view(view.input_box).substr(start, end - start);
        if (line.find_first_not_of(' ') != std::string_view::npos) {
            kept += line;
            if (!last) kept += "\r\n";
        }
        start = last ? end : end + 2;
    }
    view.input_box = std::move(kept);
}

// The regions and the boxes as the position checks leave them.
void DesignWindow::apply_region_set_up(RegionSetUp setup) {
    view.bounds = std::move(setup.bounds);
    forward_region_ = std::move(setup.forward_region);
    reverse_region_ = std::move(setup.reverse_region);
    show_all(dialogs_, setup.messages);
}

// A text the window does not design on: one without a base, or one that looks like words
// and that the person did not confirm. The bases of a text confirmed once are not asked
// about again (confirmation tidies the text's layout).
bool DesignWindow::refuse_input_text() {
    if (batch_mode()) return false;
    if (const auto refusal = refusal_of_text_without_bases(view.input_box)) {
        dialogs_.show_message(*refusal);
        return true;
    }
    const auto question = foreign_text_question(view.input_box);
    if (!question) return false;
    std::string bases = Clean_sequence(view.input_box);
    if (confirmed_words_ && bases == *confirmed_words_) return false;
    if (!dialogs_.ask_yes_no(*question)) return true;
    confirmed_words_ = std::move(bases);
    return false;
}

void DesignWindow::BitBtn1Click() {
    guarded([&] {
        if (refuse_input_text()) return;
        if (batch_mode()) view.region_boxes_visible = false;
        if (!batch_mode() && input_too_short()) view.bounds = {};
        if (region_unset(variant_, view.bounds)) dialogs_.show_message(unset_region_error());
        std::size_t check_length = 0;
        if (!batch_mode() && !region_blocks_conversion(variant_, view.bounds)) {
            check_length = view.input_box.size();
            paste_conversion(true);
        }
        Apply_conditions();
        forward_region_.clear();
        reverse_region_.clear();
        if (!batch_mode()) {
            delete_blank_input_lines();
            view.original_box_visible = true;
            view.original_caption_visible = true;
            view.modified_caption_visible = true;
            if (check_length >= kShortestPaste) {
                apply_region_set_up(
                    cut_search_regions(sequences_.converted_sequence, std::move(view.bounds)));
            }
        } else {
            apply_region_set_up(check_region_numbers(std::move(view.bounds)));
        }
    });
}

void DesignWindow::RadioButton2Click() {
    guarded([&] {
        if (refuse_input_text()) {
            view.settings.region_option = RegionOption::None;
            return;
        }
        view.settings.region_option = RegionOption::B;
        bool long_enough = false;
        if (!batch_mode()) {
            long_enough = !input_too_short();
            if (!long_enough) view.settings.region_option = RegionOption::None;
        }
        if (batch_mode() || long_enough) {
            view.region_frame_visible = false;
            view.option_b_picture_visible = true;
            view.option_b_explanation_visible = true;
            if (!batch_mode()) paste_conversion(false);
        }
        Apply_conditions();
        forward_region_.clear();
        reverse_region_.clear();
        if (!batch_mode()) {
            delete_blank_input_lines();
            view.modified_box_visible = true;
            view.modified_caption_visible = true;
            view.original_box_visible = true;
            view.original_caption_visible = true;
        }
        view.start_visible = false;
        view.step_start_visible = true;
    });
}

// The question about Wallace-Ikatura is asked first: Yes leaves the formula unchosen,
// Cancel chooses Wetmur-Sninsky, whose form is to start afresh. The conditions form opens
// for the formulas that read concentrations.
void DesignWindow::Apply_conditions() {
    const TTmFormula formula = conditions_.formula;
    // Every answer starts the conditions afresh.
    conditions_ = {};
    if (formula == TTmFormula::WallaceIkatura) {
        const std::string question =
            std::string(*formula_caution(formula)) + " Do You want to change this option?";
        switch (dialogs_.ask({MessageKind::Warning, question})) {
            case Answer::Yes:
                return;
            case Answer::Cancel:
                conditions_.formula = TTmFormula::WetmurSninsky;
                if (conditions_form_.visible) {
                    conditions_form_.salt_group = SaltGroup::WetmurSninsky;
                    conditions_form_.primer_group_visible = true;
                    conditions_form_.wetmur_salt_item.reset();
                    conditions_form_.primer_item.reset();
                }
                return;
            case Answer::No:
                conditions_.formula = formula;
                set_default_conditions(conditions_);
                return;
        }
    }
    if (formula == TTmFormula::WetmurSninsky || formula == TTmFormula::BoltonMcCarthyRychlik ||
        formula == TTmFormula::NearestNeighbor) {
        conditions_.formula = formula;
        // Bolton-McCarthy-Rychlik holds its primer at the default; the form hides it.
        if (formula == TTmFormula::BoltonMcCarthyRychlik) {
            conditions_.primer_millimolar = kDefaultPrimerMillimolar;
        }
        conditions_form_.open_for(formula);
        return;
    }
    const ConditionsSetUp setup = set_up_conditions({formula, {}, {}, {}});
    conditions_ = setup.conditions;
    show_all(dialogs_, setup.messages);
}

}  // namespace cytomarin
