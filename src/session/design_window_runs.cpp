// "Start!" and "START!": the two run drivers as the window sees them.
#include "engine/run/region_run.h"
#include "engine/run/result_files.h"
#include "engine/run/step_run.h"
#include "session/design_window.h"
#include "session/design_window_texts.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

}  // namespace

// The run's messages go to the window's dialogs; batch progress to whoever follows it.
class DesignWindow::MessageRelay : public RunObserver {
  public:
    explicit MessageRelay(DesignWindow& window) : window_(window) {}
    void show_message(const UserMessage& message) override {
        window_.dialogs_.show_message(message);
    }
    void record_done(std::size_t count) override {
        if (window_.progress) window_.progress->record_done(count);
    }
    void record_designed(const RecordResult& record) override {
        if (window_.progress) window_.progress->record_designed(record);
    }

  private:
    DesignWindow& window_;
};

std::unique_ptr<PairCheck> DesignWindow::pair_check() const {
    if (view.specificity_folder.empty()) return nullptr;
    if (!make_check_) throw ActionError("this program cannot check pairs against a genome");
    return make_check_(view.specificity_folder, batch_jobs);
}

std::unique_ptr<BatchRecordReader> DesignWindow::batch_records() {
    if (batch_stream_) return std::make_unique<BatchRecordReader>(*batch_stream_);
    return std::make_unique<BatchRecordReader>(view.batch_box);
}

// The common start of both drivers: the run's first report lines go to `start` (the
// window's reports for a single run). False when the run cannot go on because the
// conditions dialog has just been opened and waits for "OK".
bool DesignWindow::run_start(bool busy_at_press, Reports& start_reports) {
    if (refuse_input_text()) return false;
    follow_shown_strand();
    if (busy_at_press) view.still_computing_visible = true;
    if (!batch_mode()) append_strand_line(view.strand, start_reports);
    const RunStart start = start_run(variant_, settings, conditions, start_reports);
    conditions = start.conditions;
    if (start.form_opens) conditions_dialog.open_for(conditions.formula);
    if (!start.goes_on) return false;
    view.still_computing_visible = true;
    view.help_box_visible = false;
    for (const UserMessage& message : start.messages)
        dialogs_.show_message(message);
    return true;
}

// The run goes on: the progress window stands in for the main and the design window
// until the run ends; the work itself may go to another thread, so it touches nothing
// but this window's stores.
void DesignWindow::run_on_host(const std::function<void()>& work) {
    running_ = true;
    if (host) host->run_begins();
    if (design_window_texts(variant_).timer_interval_ms > 0) timer_tick();
    view.window_visible = false;
    if (host) {
        host->execute(work);
    } else {
        work();
    }
    restore_after_run();
}

void DesignWindow::restore_after_run() {
    running_ = false;
    view.window_visible = true;
    view.maximized = true;
    if (host) host->run_ends();
}

void DesignWindow::end_of_run(bool option_a, bool batch) {
    view.still_computing_visible = false;
    view.progress_bar_visible = false;
    if (!reports.short_report.empty()) {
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
// results directory, the records from the batch box, the window reset afterwards. What
// waits in the reports goes to the result files: the batch's own start, never an earlier
// single run's report, which stays on screen unless the files are made.
void DesignWindow::run_batch(
    RunOption option, Reports start,
    const std::function<void(const BatchContext&, BatchRecordReader&)>& run) {
    settings.quiet_start = true;
    ResultFiles files(results_directory_, variant_, option);
    reports = std::move(start);
    result_files = {files.short_path(), files.long_path()};
    MessageRelay relay(*this);
    const std::unique_ptr<PairCheck> check = pair_check();
    const BatchContext batch{
        variant_,   settings,
        conditions, reports,
        files,      relay,
        batch_jobs, view.strand == DesignStrand::Top ? StrandChoice::Top : StrandChoice::Bottom,
        check.get()};
    run_on_host([&] { run(batch, *batch_records()); });
    cleaningRE5();
    end_of_run(option == RunOption::RegionSelected, true);
}

void DesignWindow::BitBtn7Click() {
    guarded([&] {
        const bool busy_at_press = is_selective(variant_);
        Reports batch_start;
        if (!run_start(busy_at_press, batch_mode() ? batch_start : reports)) return;
        if (batch_mode()) {
            view.progress_bar_visible =
                variant_ == V::PlantSelective || variant_ == V::MammalNonSelective;
            run_batch(RunOption::RegionSelected, std::move(batch_start),
                      [&](const BatchContext& batch, BatchRecordReader& records) {
                          run_region_batch(batch, records, view.bounds);
                      });
            return;
        }
        forward_candidates.clear();
        reverse_candidates.clear();
        primer_pairs = {};
        RunOutcome outcome;
        MessageRelay relay(*this);
        const std::unique_ptr<PairCheck> check = pair_check();
        run_on_host([&] {
            const DesignContext context{variant_, settings,    conditions, sequences,
                                        nullptr,  check.get(), map_strand_};
            outcome = run_region_single(context, forward_region, reverse_region, view.bounds,
                                        reports, relay);
        });
        reported_pairs = outcome.reported;
        for (ReportedPair& pair : reported_pairs)
            pair.strand = map_strand_;
        if (outcome.reset) {
            // The design starts again from the modified sequence; its gaps stay.
            put_back_ = {sequences.modified_sequence, sequences.gaps, map_strand_};
            cleaningRE5();
            view.input_box = put_back_.text;
        } else {
            forward_candidates = std::move(outcome.forward_candidates);
            reverse_candidates = std::move(outcome.reverse_candidates);
            primer_pairs = std::move(outcome.primer_pairs);
            view.tested_pairs =
                outcome.pair_count ? std::to_string(*outcome.pair_count) : std::string();
        }
        end_of_run(true, false);
    });
}

void DesignWindow::Button5Click() {
    guarded([&] {
        Reports batch_start;
        if (!run_start(false, batch_mode() ? batch_start : reports)) return;
        view.option_b_explanation_visible = true;
        if (batch_mode()) {
            run_batch(RunOption::StepByStep, std::move(batch_start),
                      [&](const BatchContext& batch, BatchRecordReader& records) {
                          run_step_batch(batch, records);
                      });
            return;
        }
        MessageRelay relay(*this);
        const std::unique_ptr<PairCheck> check = pair_check();
        run_on_host([&] {
            const DesignContext context{variant_, settings,    conditions, sequences,
                                        nullptr,  check.get(), map_strand_};
            reported_pairs = run_step_single(context, reports, relay).reported;
            for (ReportedPair& pair : reported_pairs)
                pair.strand = map_strand_;
        });
        end_of_run(false, false);
    });
}

}  // namespace cytomarin
