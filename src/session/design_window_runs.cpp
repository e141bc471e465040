// "Start!" and "START!": a run asked of the design entry point with the request the
// window's controls make, and the window's state after it.
#include "engine/design.h"
#include "engine/text/number_parse.h"
#include "engine/text/text_source.h"
#include "session/design_window.h"
#include "session/design_window_texts.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

}  // namespace

PairRanges read_ranges(const RangeBoxes& boxes) {
    return {parse_integer(boxes.shortest_amplicon), parse_integer(boxes.longest_amplicon),
            parse_concentration(boxes.lowest_tm), parse_concentration(boxes.highest_tm),
            parse_concentration(boxes.largest_tm_difference)};
}

// The run's messages go to the window's dialogs; batch progress to whoever follows it.
class DesignWindow::MessageRelay : public RunObserver {
  public:
    explicit MessageRelay(DesignWindow& window) : window_(window) {}
    void show_message(const UserMessage& message) override {
        window_.dialogs_.show_message(message);
    }
    void record_done(std::size_t count) override {
        if (window_.progress_) window_.progress_->record_done(count);
    }
    void record_designed(const RecordResult& record) override {
        if (window_.progress_) window_.progress_->record_designed(record);
    }

  private:
    DesignWindow& window_;
};

std::unique_ptr<PairCheck> DesignWindow::pair_check() const {
    if (view.specificity_folder.empty()) return nullptr;
    if (!make_check_) throw ActionError("this program cannot check pairs against a genome");
    return make_check_(view.specificity_folder, batch_jobs_);
}

// What a press of either start button decides before anything runs: a text refused, or
// a formula whose concentrations are still to be given (the conditions form opens; the
// run's heading stays in the report of a pasted sequence). The conditions the run starts
// with are returned when it goes on.
std::optional<TReactionConditions> DesignWindow::run_goes_on(bool busy_at_press) {
    if (refuse_input_text()) return std::nullopt;
    // Ranges that are no numbers stop the run before anything of it is shown.
    view.settings.ranges = read_ranges(view.ranges);
    follow_shown_strand();
    if (busy_at_press) view.still_computing_visible = true;
    Reports start_reports;
    if (!batch_mode()) append_strand_line(view.strand, start_reports);
    const RunStart start = start_run(variant_, view.settings, conditions_, start_reports);
    if (!start.goes_on) {
        conditions_ = start.conditions;
        if (start.waits_for_concentrations) conditions_form_.open_for(conditions_.formula);
        if (!batch_mode()) reports_.append(start_reports);
        return std::nullopt;
    }
    view.still_computing_visible = true;
    view.help_box_visible = false;
    explanations_.clear();
    view.why_no_pair_visible = false;
    view.explanation_box_visible = false;
    return start.conditions;
}

// The request of a run that starts now: the window's settings and conditions as they
// stand (the set-up was confirmed on the way), the typed positions in option A, and the
// sequence as converted or the records of the batch box.
DesignRequest DesignWindow::run_request(bool option_a) const {
    DesignRequest request;
    request.variant = variant_;
    request.settings = view.settings;
    request.confirmed = ConfirmedSetUp{conditions_, std::nullopt};
    if (option_a) request.regions = view.bounds;
    if (batch_mode()) {
        request.results_directory = results_directory_;
        request.jobs = batch_jobs_;
        request.strands =
            view.strand == DesignStrand::Top ? StrandChoice::Top : StrandChoice::Bottom;
        request.keep_records = false;
    } else {
        request.confirmed->sequence =
            ConfirmedSequence{sequences_, view.strand, forward_region_, reverse_region_};
        // One sequence is designed quickly enough to count what each rule removes, for
        // "Why no pair?".
        request.settings.explain = true;
    }
    return request;
}

// The run goes on: the progress window stands in for the main and the design window
// until the run ends; the work itself may go to another thread, so it touches nothing
// but this window's stores.
void DesignWindow::run_on_host(const std::function<void()>& work) {
    running_ = true;
    if (host_) host_->run_begins();
    if (design_window_texts(variant_).timer_interval_ms > 0) timer_tick();
    view.window_visible = false;
    if (host_) {
        host_->execute(work);
    } else {
        work();
    }
    restore_after_run();
}

void DesignWindow::restore_after_run() {
    running_ = false;
    view.window_visible = true;
    view.maximized = true;
    if (host_) host_->run_ends();
}

DesignResult DesignWindow::run_design(bool option_a, const TReactionConditions& started) {
    DesignRequest request = run_request(option_a);
    conditions_ = started;
    const std::unique_ptr<PairCheck> check = pair_check();
    request.check = check.get();
    // The batch box's text is read as records even when it holds no header line.
    StringSource batch_text(view.batch_box);
    if (batch_mode()) {
        request.records = batch_stream_ ? batch_stream_ : &batch_text;
        view.settings.quiet_start = true;
    }
    MessageRelay relay(*this);
    DesignResult result;
    run_on_host([&] { result = design(request, &relay); });
    return result;
}

// "Why no pair?" is offered when one of the run's designs reported no pair.
void DesignWindow::keep_explanations(const DesignResult& result) {
    if (!result.records.empty()) explanations_ = result.records.front().explanations;
    view.why_no_pair_visible = some_design_found_no_pair(explanations_);
}

// A run an error stopped: the error was shown; what the run wrote stays.
void DesignWindow::run_stopped() {
    view.still_computing_visible = false;
    view.progress_bar_visible = false;
}

void DesignWindow::end_of_run(bool option_a, bool batch) {
    view.still_computing_visible = false;
    view.progress_bar_visible = false;
    if (!reports_.short_report.empty()) {
        view.report_box_visible = true;
        view.details_box_visible = false;
        view.detail_buttons_visible = true;
        if (option_a) {
            view.tested_pairs_visible = true;
            view.original_box_visible = false;
            view.original_caption_visible = false;
        } else {
            view.option_b_explanation_visible = false;
        }
        return;
    }
    if (batch) {
        view.results_caption = "Results are saved in location: " + results_directory_.string() +
                               "\r\nIt is recommended to change the names of files with results.";
        view.results_button_visible = true;
        view.option_b_explanation_visible = false;
    }
}

// A batch run of either option: quiet from now on, the option's result files in the
// results directory, the window reset afterwards. What waits in the reports goes to the
// result files: the batch's own start, never an earlier single run's report, which stays
// on screen unless the files are made.
void DesignWindow::run_batch(bool option_a, const TReactionConditions& started) {
    const DesignResult result = run_design(option_a, started);
    if (!result.result_files.empty()) {
        reports_ = result.reports;
        result_files_ = result.result_files;
    }
    if (result.stopped) {
        run_stopped();
        return;
    }
    cleaningRE5();
    end_of_run(option_a, true);
}

void DesignWindow::BitBtn7Click() {
    guarded([&] {
        const auto started = run_goes_on(is_selective(variant_));
        if (!started) return;
        if (batch_mode()) {
            view.progress_bar_visible =
                variant_ == V::PlantSelective || variant_ == V::MammalNonSelective;
            run_batch(true, *started);
            return;
        }
        forward_candidates_.clear();
        reverse_candidates_.clear();
        primer_pairs_ = {};
        const DesignResult result = run_design(true, *started);
        reports_.append(result.reports);
        if (result.stopped || !result.outcome) {
            run_stopped();
            return;
        }
        RunOutcome outcome = *result.outcome;
        reported_pairs_ = result.records.front().pairs;
        if (outcome.reset) {
            // The design starts again from the modified sequence; its gaps stay.
            put_back_ = {sequences_.modified_sequence, sequences_.gaps, map_strand_};
            cleaningRE5();
            view.input_box = put_back_.text;
        } else {
            forward_candidates_ = std::move(outcome.forward_candidates);
            reverse_candidates_ = std::move(outcome.reverse_candidates);
            primer_pairs_ = std::move(outcome.primer_pairs);
            view.tested_pairs =
                outcome.pair_count ? std::to_string(*outcome.pair_count) : std::string();
        }
        keep_explanations(result);
        end_of_run(true, false);
    });
}

void DesignWindow::Button5Click() {
    guarded([&] {
        const auto started = run_goes_on(false);
        if (!started) return;
        view.option_b_explanation_visible = true;
        if (batch_mode()) {
            run_batch(false, *started);
            return;
        }
        const DesignResult result = run_design(false, *started);
        reports_.append(result.reports);
        if (result.stopped || !result.outcome) {
            run_stopped();
            return;
        }
        reported_pairs_ = result.records.front().pairs;
        keep_explanations(result);
        end_of_run(false, false);
    });
}

}  // namespace cytomarin
