#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action_error.h"
#include "engine/design/design_choices.h"
#include "engine/design/design_request.h"
#include "engine/design/design_result.h"
#include "engine/design/design_steps.h"
#include "engine/run/design_explanation.h"
#include "engine/run/pair_selection.h"
#include "engine/run/reports.h"
#include "engine/run/run_observer.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/setup/design_settings.h"
#include "engine/setup/design_variant.h"
#include "engine/text/number_format.h"
#include "engine/thermo/reaction_conditions.h"
#include "session/conditions_dialog.h"
#include "session/design_window_host.h"
#include "session/design_window_texts.h"
#include "session/dialogs.h"

namespace cytomarin {

// "Amplicon and Tm ranges" as typed: amplicon lengths in bases, Tm and their largest
// difference in °C; read when a run starts.
struct RangeBoxes {
    std::string shortest_amplicon = format_general(kAmpliconChoice.default_from);
    std::string longest_amplicon = format_general(kAmpliconChoice.default_to);
    std::string lowest_tm = format_general(kTmRangeChoice.default_from);
    std::string highest_tm = format_general(kTmRangeChoice.default_to);
    std::string largest_tm_difference = format_general(kMaxTmDifferenceChoice.default_value);

    bool operator==(const RangeBoxes&) const = default;
};

// The ranges the boxes hold: a box that is no number stops the action with its message.
PairRanges read_ranges(const RangeBoxes& boxes);

// What the design window shows: the texts of its boxes and which controls are visible.
struct DesignWindowView {
    bool window_visible = false;
    bool maximized = false;

    // Input area: the input box, the modified-sequence box and the batch box share one
    // place; the window is in batch mode exactly while the batch box is shown.
    std::string input_box;
    bool input_box_visible = true;
    std::string modified_box;
    bool modified_box_visible = false;
    bool modified_caption_visible = false;
    std::string batch_box;
    bool batch_box_visible = false;
    bool length_button_visible = true;
    // The example view lies over the input area until it is closed or loaded, or until
    // "Clear_sequence" brings the input box to the front.
    std::string example_box;
    bool example_box_visible = false;
    bool example_buttons_visible = false;  // "load example", "Close example"
    bool example_in_front = false;

    // The choices of the option controls: the longest primer, the filters, the pairing
    // limit's box, quiet start and the region option.
    TDesignSettings settings;
    RangeBoxes ranges;

    // The converted strand designed on: the text as given, or its reverse complement.
    DesignStrand strand = DesignStrand::Top;
    // The folder of a converted genome (made by cytomarin-cli index) that every pair is
    // checked against before it is reported; empty: no check.
    std::string specificity_folder;

    std::string original_box;
    bool original_box_visible = false;
    bool original_caption_visible = false;

    // Option A: the four position boxes and the two region sequences.
    bool region_frame_visible = true;
    bool option_a_controls_visible = false;  // captions, position boxes, region boxes
    bool region_boxes_visible = false;
    bool clear_setting_buttons_visible = false;
    bool confirm_button_visible = false;
    RegionBounds bounds;
    bool start_visible = false;       // "Start!" (option A)
    bool step_start_visible = false;  // "START!" (option B)
    bool option_b_picture_visible = false;
    bool option_b_explanation_visible = false;

    // Output area.
    bool report_box_visible = false;
    bool details_box_visible = false;
    bool map_box_visible = false;  // the amplicon map of the last run on the input box
    bool detail_buttons_visible = false;
    // "Why no pair?": after a run on the input box that found no pair in its regions or
    // in one of its windows; the box shows what each rule removed.
    bool why_no_pair_visible = false;
    bool explanation_box_visible = false;
    std::string help_box;
    bool help_box_visible = false;
    std::string tested_pairs;
    bool tested_pairs_visible = false;
    bool still_computing_visible = false;
    bool progress_bar_visible = false;
    int progress_position = 0;  // of 0 to 100, moved by the window's timer
    bool results_button_visible = false;
    std::string results_caption;
};

// Which box of the input area is in front, the only one a person sees.
enum class InputAreaBox { Input, Modified, Batch, Example, None };
InputAreaBox input_area_front(const DesignWindowView& view);

// Which box of the output area is in front.
enum class OutputAreaBox { Report, Details, Explanation, Map, Help, None };
OutputAreaBox output_area_front(const DesignWindowView& view);

// One design window of a variant, headless: its controls, stores and handlers. Every
// message goes through `dialogs`; an error that stops an action is shown there too, as an
// error box, and the action ends.
class DesignWindow {
  public:
    // `make_check` makes the check of the folder a person chooses under "Check specificity
    // against..."; without one, choosing a folder is refused when a run starts.
    DesignWindow(TDesignVariant variant, Dialogs& dialogs, std::filesystem::path results_directory,
                 PairCheckFactory make_check = {});
    DesignWindow(const DesignWindow&) = delete;
    DesignWindow& operator=(const DesignWindow&) = delete;

    TDesignVariant variant() const { return variant_; }
    std::string_view caption() const { return variant_captions(variant_).window_caption; }
    const std::filesystem::path& results_directory() const { return results_directory_; }

    // What the window shows and a person types and chooses in it; a widget shows it and
    // writes its boxes and choices back. Everything else the window keeps to itself.
    DesignWindowView view;

    // The conditions a run starts with: the formula chosen and the concentrations the
    // conditions form applied.
    const TReactionConditions& conditions() const { return conditions_; }
    void choose_formula(TTmFormula formula) { conditions_.formula = formula; }
    // The window's conditions form, a window of its own.
    ConditionsDialog& conditions_form() { return conditions_form_; }
    const ConditionsDialog& conditions_form() const { return conditions_form_; }

    // What the last set-up and run left: the sequence as converted, option A's regions,
    // the reports and the pairs shown, and the result files of a batch run (short, then
    // long).
    bool conversion_done() const { return conversion_done_; }
    const PreparedSequences& sequences() const { return sequences_; }
    const std::string& forward_region() const { return forward_region_; }
    const std::string& reverse_region() const { return reverse_region_; }
    const PrimerPairs& primer_pairs() const { return primer_pairs_; }
    const Reports& reports() const { return reports_; }
    const std::vector<ReportedPair>& reported_pairs() const { return reported_pairs_; }
    const std::vector<std::filesystem::path>& result_files() const { return result_files_; }

    bool batch_mode() const { return view.batch_box_visible; }

    // The main window and the progress window that follow the runs; `host` must outlive
    // the window.
    void attach_host(DesignWindowHost& host) { host_ = &host; }

    // Controls.
    void length_of_pasted_sequence();
    void explain_filters_off();  // the "?" beside "filters off"
    void choose_option_a();
    void RadioButton2Click();  // option B chosen
    void BitBtn1Click();       // "Confirm regions for primers"
    void clear_forward_setting();
    void clear_reverse_setting();
    void BitBtn7Click();  // "Start!"
    void Button5Click();  // "START!"
    void show_details();
    void close_details();
    void show_map();
    void close_map();
    // The amplicon map of the last run on the input box, as SVG text; empty before one.
    std::string map_svg() const;
    void why_no_pair();
    void close_explanation();
    // What each rule removed in the last run on the input box, a line per search and per
    // pairing of each design (box text); empty before one.
    std::string explanation() const;
    void Clear_sequence();
    void Close();
    void menu_close();
    void modified_caption_clicked();  // "Bisulfite modified DNA sequence" clicked
    void timer_tick();

    // Files, examples and help.
    void open_file();
    void load_from_file();
    void show_example();
    void load_example();
    void close_example();
    void save_output();
    void save_as_picture();
    void results_button();
    void show_help();
    void close_help();

    // A multi-record text loaded from a file or the built-in examples: batch mode.
    void load_batch_text(std::string text);
    // The same for a text too large to hold: the batch runs read it record by record
    // from `source` (box text: single-byte, CR LF), which must outlive them.
    void load_batch_stream(TextSource& source);
    // Batch records designed at once; the result files are the same for any number.
    void set_batch_jobs(std::size_t jobs) { batch_jobs_ = jobs; }

    // Run by the confirmations.
    void Apply_conditions();

    // A run observer that follows the batch records; it must outlive the window.
    void follow_records_with(RunObserver& progress) { progress_ = &progress; }

  private:
    class MessageRelay;

    template <typename Action>
    void guarded(Action&& action);

    bool refuse_input_text();
    bool input_too_short();
    void paste_conversion(bool hide_input_box);
    std::vector<UserMessage> convert_on_shown_strand();
    void follow_shown_strand();
    void delete_blank_input_lines();
    void apply_region_set_up(RegionSetUp setup);
    void clear_side_setting(TypedInteger& from, TypedInteger& to);
    void reset_for_clear_and_close();
    std::optional<TReactionConditions> run_goes_on(bool busy_at_press);
    DesignRequest run_request(bool option_a) const;
    DesignResult run_design(bool option_a, const TReactionConditions& started);
    void run_batch(bool option_a, const TReactionConditions& started);
    void run_stopped();
    void end_of_run(bool option_a, bool batch);
    void keep_explanations(const DesignResult& result);
    void cleaningRE5();
    void reset_common();
    void show_message(MessageKind kind, std::string_view text);
    std::unique_ptr<PairCheck> pair_check() const;
    void run_on_host(const std::function<void()>& work);
    void restore_after_run();
    void save_shown_report(FileDialogKind kind);
    std::optional<std::string> read_chosen_file(std::string_view filter);

    TDesignVariant variant_;
    Dialogs& dialogs_;
    TReactionConditions conditions_;
    ConditionsDialog conditions_form_;
    // The stores the routines hand results through.
    bool conversion_done_ = false;
    PreparedSequences sequences_;
    std::string forward_region_;
    std::string reverse_region_;
    std::vector<std::string> forward_candidates_;
    std::vector<std::string> reverse_candidates_;
    PrimerPairs primer_pairs_;
    Reports reports_;
    std::vector<ReportedPair> reported_pairs_;
    std::vector<DesignExplanation> explanations_;
    std::vector<std::filesystem::path> result_files_;
    DesignWindowHost* host_ = nullptr;
    RunObserver* progress_ = nullptr;
    std::size_t batch_jobs_ = 1;
    std::filesystem::path results_directory_;
    PairCheckFactory make_check_;
    TextSource* batch_stream_ = nullptr;
    // The text a run that found no candidates put back into the input box, the gaps of
    // the sequence it came from and the strand that sequence was on.
    struct PutBack {
        std::string text;
        std::vector<std::size_t> gaps;
        DesignStrand strand = DesignStrand::Top;
    };
    PutBack put_back_;
    // The bases of a pasted text that looks like words, which the person chose to design
    // on.
    std::optional<std::string> confirmed_words_;
    // What the sequences and the map of a run on the input box come from: the text as
    // given, on the top strand, with its gaps where it was put back after a run; and the
    // strand the sequences were converted on.
    std::string map_text_;
    std::optional<std::vector<std::size_t>> map_gaps_;
    DesignStrand map_strand_ = DesignStrand::Top;
    bool running_ = false;
};

// An error that stops an action is shown as an error box; the action ends there and
// what it did before stays. A run that fails gives the windows back.
template <typename Action>
void DesignWindow::guarded(Action&& action) {
    try {
        action();
    } catch (const ActionError& error) {
        if (running_) restore_after_run();
        view.still_computing_visible = false;
        view.progress_bar_visible = false;
        show_message(MessageKind::Error, error.what());
    }
}

}  // namespace cytomarin
