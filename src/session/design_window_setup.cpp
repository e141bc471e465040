// "Confirm regions for primers", the option-B set-up and the reaction conditions they
// establish.
#include "engine/action_error.h"
#include "engine/candidates/strand.h"
#include "engine/setup/paste_length_check.h"
#include "engine/setup/search_regions.h"
#include "engine/setup/sequence_cleaning.h"
#include "engine/text/number_parse.h"
#include "session/design_window.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

constexpr std::string_view kUnsetRegion =
    "You did not set a correct region for position of primer!";
constexpr std::string_view kForwardOrder =
    "Second number for forward primer setting is smaller than first one! Correct it, please.";
constexpr std::string_view kForwardLength =
    "Length of sequence of your interest is shorter than 30 bp that is a minimal length for "
    "seting a forward primer.";
constexpr std::string_view kReverseOrder =
    "Second number for reverse primer setting is smaller than first one! Correct it, please.";
constexpr std::string_view kReverseLength =
    "Length of sequence is shorter than 30 bp that is a minimal length for seting a reverse "
    "primer. Change the parameters!";
constexpr std::string_view kNoBases = "The text holds no A, C, G or T.";
constexpr std::string_view kWallaceQuestion =
    "Formula by Wallace and Ikatura is frequently used for hybridization probes. The calculated "
    "melting temperature of oligos can be different from real temperature! Do You want to "
    "change this option?";
// Names the values that are set (the message once spoke of 300 mM salt and 100 nM primer).
constexpr std::string_view kNoFormulaNotice =
    "You did not choose any option for temperature counting. Default setting is counting by "
    "Wetmur Sninsky at default concentation of salts (186.8 mM) and primer (0.000 8 mM).";

// The plant selective and mammal selective windows take an empty box for an unset region;
// the others a box holding one blank. The conversion gate is the other way round for the
// mammal selective window only.
bool box_unset(V variant, const std::string& box) {
    const bool empty_means_unset = variant == V::PlantSelective || variant == V::MammalSelective;
    return empty_means_unset ? box.empty() : box == " ";
}

bool box_blocks_conversion(V variant, const std::string& box) {
    return variant == V::MammalSelective ? box.empty() : box == " ";
}

template <typename Test>
bool any_box(const RegionBounds& b, Test test) {
    return test(b.forward_from) || test(b.forward_to) || test(b.reverse_from) || test(b.reverse_to);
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
        forward_region.clear();
        reverse_region.clear();
    }
    return check.too_short;
}

void DesignWindow::paste_conversion(bool hide_input_box) {
    if (conversion_done) return;
    const std::string raw = view.input_box;
    CleanedText cleaned = clean_with_gaps(raw);
    // The text a run put back has its removed letters gone, but not its gaps.
    if (raw == put_back_.text) cleaned.gaps = put_back_.gaps;
    const std::size_t removed = cleaned.removed_letters;
    sequences = prepare_sequences(std::move(cleaned), variant_, raw.size());
    if (removed > 0) {
        show_message(MessageKind::Warning,
                     std::to_string(removed) +
                         " letters other than A, C, G and T were removed; positions count the "
                         "kept bases only.");
    }
    view.original_box = sequences.cleaned_sequence;
    view.modified_box = sequences.modified_sequence;
    view.modified_box_visible = true;
    view.input_box = sequences.converted_sequence;
    if (hide_input_box) view.input_box_visible = false;
    conversion_done = true;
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

void DesignWindow::clear_forward_fields(bool region_too) {
    view.bounds.forward_from.clear();
    view.bounds.forward_to.clear();
    forward_region.clear();
    if (region_too) reverse_region.clear();
}

void DesignWindow::clear_reverse_fields(bool region_too) {
    view.bounds.reverse_from.clear();
    view.bounds.reverse_to.clear();
    reverse_region.clear();
    if (region_too) forward_region.clear();
}

// Reads one side's pair of positions; a reversed pair is announced and its fields
// emptied.
DesignWindow::PositionPair DesignWindow::read_forward_positions() {
    const PositionPair p{parse_integer(view.bounds.forward_from),
                         parse_integer(view.bounds.forward_to)};
    if (p.reversed()) {
        show_message(MessageKind::Warning, kForwardOrder);
        clear_forward_fields(false);
    }
    return p;
}

// A reverse pair in order is emptied silently when the forward pair was reversed.
DesignWindow::PositionPair DesignWindow::read_reverse_positions(bool forward_reversed) {
    const PositionPair p{parse_integer(view.bounds.reverse_from),
                         parse_integer(view.bounds.reverse_to)};
    if (p.reversed()) {
        show_message(MessageKind::Warning, kReverseOrder);
        clear_reverse_fields(false);
    }
    if (p.from < p.to && forward_reversed) clear_reverse_fields(false);
    return p;
}

void DesignWindow::region_steps() {
    const std::string& converted = sequences.converted_sequence;
    const PositionPair forward_at = read_forward_positions();
    const std::string forward = cut_region(converted, forward_at.from, forward_at.to);
    if (forward.size() < kShortestRegion) {
        show_message(MessageKind::Warning, kForwardLength);
        clear_forward_fields(true);
    } else {
        forward_region = forward;
    }
    const PositionPair reverse_at = read_reverse_positions(forward_at.reversed());
    const std::string reverse = cut_region(converted, reverse_at.from, reverse_at.to);
    if (reverse.size() < kShortestRegion) {
        show_message(MessageKind::Warning, kReverseLength);
        clear_reverse_fields(true);
    }
    if (forward.size() < kShortestRegion && reverse.size() >= kShortestRegion) {
        view.bounds.forward_to.clear();
    }
    if (forward.size() >= kShortestRegion && reverse.size() >= kShortestRegion) {
        reverse_region = Rev_compl(reverse);
    }
}

// In batch mode the regions are cut from every record by the run; here only the numbers.
void DesignWindow::number_checks() {
    const PositionPair forward_at = read_forward_positions();
    if (forward_at.length() < static_cast<long>(kShortestRegion)) {
        show_message(MessageKind::Warning, kForwardLength);
        clear_forward_fields(true);
    }
    const PositionPair reverse_at = read_reverse_positions(forward_at.reversed());
    if (reverse_at.length() < static_cast<long>(kShortestRegion)) {
        show_message(MessageKind::Warning, kReverseLength);
        clear_reverse_fields(true);
    }
}

// A pasted text without a single base gets one warning, and nothing is set up from it.
bool DesignWindow::refuse_text_without_bases() {
    if (batch_mode() || !holds_no_bases(view.input_box)) return false;
    show_message(MessageKind::Warning, kNoBases);
    return true;
}

void DesignWindow::BitBtn1Click() {
    guarded([&] {
        if (refuse_text_without_bases()) return;
        if (batch_mode()) view.region_boxes_visible = false;
        if (!batch_mode() && input_too_short()) view.bounds = {};
        if (any_box(view.bounds, [&](const std::string& b) { return box_unset(variant_, b); })) {
            show_message(MessageKind::Error, kUnsetRegion);
        }
        std::size_t check_length = 0;
        if (!batch_mode() && !any_box(view.bounds, [&](const std::string& b) {
                return box_blocks_conversion(variant_, b);
            })) {
            check_length = view.input_box.size();
            paste_conversion(true);
        }
        Apply_conditions();
        forward_region.clear();
        reverse_region.clear();
        if (!batch_mode()) {
            delete_blank_input_lines();
            view.original_box_visible = true;
            view.original_caption_visible = true;
            view.modified_caption_visible = true;
            if (check_length >= kShortestPaste) region_steps();
        } else {
            number_checks();
        }
    });
}

void DesignWindow::RadioButton2Click() {
    guarded([&] {
        if (refuse_text_without_bases()) {
            settings.region_option = RegionOption::None;
            return;
        }
        settings.region_option = RegionOption::B;
        bool long_enough = false;
        if (!batch_mode()) {
            long_enough = !input_too_short();
            if (!long_enough) settings.region_option = RegionOption::None;
        }
        if (batch_mode() || long_enough) {
            view.region_frame_visible = false;
            view.option_b_picture_visible = true;
            view.option_b_explanation_visible = true;
            if (!batch_mode()) paste_conversion(false);
        }
        Apply_conditions();
        forward_region.clear();
        reverse_region.clear();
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

// The two formulas that read concentrations open the dialog; Bolton-McCarthy-Rychlik
// fixes the primer at the default first.
bool DesignWindow::open_conditions_dialog() {
    switch (conditions.formula) {
        case TTmFormula::BoltonMcCarthyRychlik:
            conditions.primer_millimolar = kDefaultPrimerMillimolar;
            [[fallthrough]];
        case TTmFormula::WetmurSninsky:
            conditions_dialog.open_for(conditions.formula);
            return true;
        default:
            return false;
    }
}

void DesignWindow::Apply_conditions() {
    conditions.confirmed = false;
    conditions.salt_molar.reset();
    conditions.primer_millimolar.reset();
    if (open_conditions_dialog()) return;
    if (conditions.formula == TTmFormula::WallaceIkatura) {
        switch (dialogs_.ask({MessageKind::Warning, std::string(kWallaceQuestion)})) {
            case Answer::Yes:
                conditions.formula = TTmFormula::None;
                return;
            case Answer::No:
                set_default_conditions(conditions);
                return;
            case Answer::Cancel:
                conditions.formula = TTmFormula::WetmurSninsky;
                if (conditions_dialog.visible) {
                    conditions_dialog.salt_group = SaltGroup::WetmurSninsky;
                    conditions_dialog.primer_group_visible = true;
                    conditions_dialog.wetmur_salt_item.reset();
                    conditions_dialog.primer_item.reset();
                }
                return;
        }
    }
    if (conditions.formula == TTmFormula::None) {
        show_message(MessageKind::Information, kNoFormulaNotice);
    }
    set_default_conditions(conditions);
}

// At a run start the conditions are set again when both concentrations are unset; no
// question is asked this time.
void DesignWindow::Ensure_conditions() {
    if (conditions.salt_molar || conditions.primer_millimolar) return;
    conditions.confirmed = false;
    if (open_conditions_dialog()) return;
    if (conditions.formula == TTmFormula::None && !settings.quiet_start) {
        show_message(MessageKind::Information, kNoFormulaNotice);
    }
    set_default_conditions(conditions);
}

}  // namespace cytomarin
