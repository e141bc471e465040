#include "engine/design.h"

#include <algorithm>
#include <memory>

#include "engine/action_error.h"
#include "engine/design/design_choices.h"
#include "engine/design/design_steps.h"
#include "engine/run/region_run.h"
#include "engine/run/result_files.h"
#include "engine/run/step_run.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/paste_length_check.h"
#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {

bool DesignRequest::batch() const {
    return records != nullptr || targets != nullptr || holds_header_line(text);
}

namespace {

// Records the messages a design shows and hands them on at once; the first error (or
// the refusal of a text) is its failure.
class Shown : public RunObserver {
  public:
    Shown(DesignResult& result, RunObserver* observer, bool keep_records)
        : result_(result), observer_(observer), keep_records_(keep_records) {}

    void show_message(const UserMessage& message) override {
        if (once_ && std::find(result_.messages.begin(), result_.messages.end(), message) !=
                         result_.messages.end()) {
            return;
        }
        result_.messages.push_back(message);
        if (message.kind == MessageKind::Error) fail(message);
        if (observer_) observer_->show_message(message);
    }
    void show(const std::vector<UserMessage>& messages) {
        for (const UserMessage& message : messages)
            show_message(message);
    }
    void refuse(const UserMessage& message) {
        show_message(message);
        fail(message);
    }
    bool failed() const { return result_.failure.has_value(); }
    // While on, a message already shown is not shown again.
    void show_each_once(bool on) { once_ = on; }
    // A failure that no window would show as a message of its own.
    void fail_silently(const UserMessage& message) { fail(message); }

    void record_done(std::size_t count) override {
        if (observer_) observer_->record_done(count);
    }
    void record_designed(const RecordResult& record) override {
        if (keep_records_) result_.records.push_back(record);
        if (observer_) observer_->record_designed(record);
    }

  private:
    void fail(const UserMessage& message) {
        if (!result_.failure) result_.failure = message;
    }

    DesignResult& result_;
    RunObserver* observer_;
    bool keep_records_;
    bool once_ = false;
};

// Writes nothing: records designed without result files.
class NoFiles : public ResultSink {
  public:
    void append_short(std::string_view) override {}
    void append_long(std::string_view) override {}
};

// The formula's conditions set up as the request gives them; a request set up already
// brings its own.
TReactionConditions set_up(const DesignRequest& request, Shown& shown) {
    if (request.confirmed) return request.confirmed->conditions;
    ConditionsSetUp setup = set_up_conditions(request.conditions);
    shown.show(setup.messages);
    return setup.conditions;
}

// The run start; false when the run does not go on.
bool start(const DesignRequest& request, const TDesignSettings& settings,
           TReactionConditions& conditions, Reports& reports, Shown& shown) {
    const RunStart start = start_run(request.variant, settings, conditions, reports);
    conditions = start.conditions;
    if (!start.goes_on) {
        // The conditions form still waits for its values: nothing ran.
        shown.fail_silently({MessageKind::Error, "The reaction conditions were not confirmed."});
        return false;
    }
    shown.show(start.messages);
    return true;
}

// A pasted sequence on one strand: set up as its option's confirmation does, then run;
// option A does not start after an error, option B's start decides for itself. The text
// is cut to its longest length first, then turned to the strand; the pairs are placed on
// the sequence as given.
RunOutcome design_pasted(const DesignRequest& request, const PasteLengthCheck& check,
                         DesignStrand strand, Shown& shown, Reports& reports) {
    if (const auto refusal = refusal_of_text_without_bases(request.text)) {
        shown.refuse(*refusal);
        return {};
    }
    const TDesignVariant variant = request.variant;
    TDesignSettings settings = request.settings;
    settings.region_option = request.regions ? RegionOption::A : RegionOption::B;
    PreparedSequences sequences;
    RegionSetUp regions;
    shown.show(check.messages);
    const std::string text =
        strand == DesignStrand::Top ? check.text : reverse_complement_in_layout(check.text);
    const auto placed = [&](RunOutcome outcome) {
        const std::vector<std::size_t> kept = kept_offsets(check.text);
        for (ReportedPair& pair : outcome.reported) {
            pair.strand = strand;
            pair.location = locate_pair(pair.placement, strand, kept, nullptr);
        }
        for (DesignExplanation& explanation : outcome.explanations)
            explanation.strand = strand;
        return outcome;
    };

    if (request.regions) {
        regions.bounds = check.too_short ? RegionBounds{} : *request.regions;
        if (region_unset(variant, regions.bounds)) shown.show_message(unset_region_error());
        const bool converted = !region_blocks_conversion(variant, regions.bounds);
        if (converted) {
            PastedSequence pasted = convert_pasted_text(text, variant, nullptr);
            sequences = std::move(pasted.sequences);
            shown.show(pasted.messages);
        }
        TReactionConditions conditions = set_up(request, shown);
        if (converted && text.size() >= kShortestPaste) {
            regions = cut_search_regions(sequences.converted_sequence, std::move(regions.bounds));
            shown.show(regions.messages);
        }
        if (shown.failed()) return {};
        append_strand_line(strand, reports);
        if (!start(request, settings, conditions, reports, shown)) return {};
        shown.show_each_once(false);
        const DesignContext context{variant, settings,      conditions, sequences,
                                    nullptr, request.check, strand};
        return placed(run_region_single(context, regions.forward_region, regions.reverse_region,
                                        regions.bounds, reports, shown));
    }

    if (check.too_short) {
        settings.region_option = RegionOption::None;
    } else {
        PastedSequence pasted = convert_pasted_text(text, variant, nullptr);
        sequences = std::move(pasted.sequences);
        shown.show(pasted.messages);
    }
    TReactionConditions conditions = set_up(request, shown);
    append_strand_line(strand, reports);
    if (!start(request, settings, conditions, reports, shown)) return {};
    shown.show_each_once(false);
    const DesignContext context{variant, settings,      conditions, sequences,
                                nullptr, request.check, strand};
    return placed(run_step_single(context, reports, shown));
}

// A pasted sequence a person set up already: its run started at once on the strand it
// was converted on. The pairs stay where they lie on the converted sequence.
void design_confirmed(const DesignRequest& request, const ConfirmedSequence& sequence, Shown& shown,
                      DesignResult& result) {
    RecordResult& record = result.records.front();
    record.strands = {sequence.strand};
    TReactionConditions conditions = set_up(request, shown);
    append_strand_line(sequence.strand, result.reports);
    if (!start(request, request.settings, conditions, result.reports, shown)) return;
    const DesignContext context{request.variant,    request.settings, conditions,
                                sequence.sequences, nullptr,          request.check,
                                sequence.strand};
    RunOutcome outcome =
        request.regions
            ? run_region_single(context, sequence.forward_region, sequence.reverse_region,
                                *request.regions, result.reports, shown)
            : run_step_single(context, result.reports, shown);
    record.pairs = std::move(outcome.reported);
    outcome.reported.clear();
    for (ReportedPair& pair : record.pairs)
        pair.strand = sequence.strand;
    record.explanations = std::move(outcome.explanations);
    outcome.explanations.clear();
    for (DesignExplanation& explanation : record.explanations)
        explanation.strand = sequence.strand;
    result.outcome = std::move(outcome);
}

// A pasted sequence on each strand asked for, the top first.
void design_pasted_strands(const DesignRequest& request, Shown& shown, DesignResult& result) {
    RecordResult& record = result.records.front();
    const PasteLengthCheck check = check_paste_length(request.text);
    record.text = check.text;
    record.strands = strands_of(request.strands);
    if (!refusal_of_text_without_bases(request.text)) {
        if (const auto words = foreign_text_warning(request.text)) shown.show_message(*words);
    }
    for (const DesignStrand strand : record.strands) {
        RunOutcome outcome = design_pasted(request, check, strand, shown, result.reports);
        for (ReportedPair& pair : outcome.reported)
            record.pairs.push_back(std::move(pair));
        for (DesignExplanation& explanation : outcome.explanations)
            record.explanations.push_back(std::move(explanation));
        if (shown.failed()) return;
        // The next strand is set up alike: what its set-up says was said. Its search,
        // from its start on, is its own.
        shown.show_each_once(true);
    }
}

// Records: every record designed with the same settings, its output in the result files.
void design_records(const DesignRequest& request, Shown& shown, DesignResult& result) {
    // Covering genome targets is option A with each target's flanks as its regions.
    const bool option_a = request.regions || request.cover_target;
    TDesignSettings settings = request.settings;
    if (!request.confirmed) settings.region_option = option_a ? RegionOption::A : RegionOption::B;
    settings.quiet_start = true;
    RegionSetUp regions;
    if (request.regions && !request.confirmed) {
        if (region_unset(request.variant, *request.regions)) {
            shown.show_message(unset_region_error());
        }
    }
    TReactionConditions conditions = set_up(request, shown);
    if (request.regions) {
        // A person confirmed the numbers already; a program's are checked now.
        if (request.confirmed) {
            regions.bounds = *request.regions;
        } else {
            regions = check_region_numbers(*request.regions);
            shown.show(regions.messages);
            if (shown.failed()) return;
        }
    }
    if (!start(request, settings, conditions, result.reports, shown)) return;

    const RunOption option = option_a ? RunOption::RegionSelected : RunOption::StepByStep;
    std::unique_ptr<ResultFiles> files;
    NoFiles no_files;
    if (request.results_directory) {
        files = std::make_unique<ResultFiles>(*request.results_directory, request.variant, option);
        result.result_files = {files->short_path(), files->long_path()};
    }
    ResultSink& sink = files ? static_cast<ResultSink&>(*files) : no_files;
    const BatchContext batch{request.variant,
                             settings,
                             conditions,
                             result.reports,
                             sink,
                             shown,
                             std::max<std::size_t>(1, request.jobs),
                             request.strands,
                             request.check,
                             request.known_variants};
    std::unique_ptr<BatchRecordReader> reader;
    if (!request.targets) {
        reader = request.records ? std::make_unique<BatchRecordReader>(*request.records)
                                 : std::make_unique<BatchRecordReader>(request.text);
    }
    RecordSource& records = request.targets ? *request.targets : *reader;
    if (option_a) {
        run_region_batch(batch, records, regions.bounds);
    } else {
        run_step_batch(batch, records);
    }
}

}  // namespace

DesignResult design(const DesignRequest& request, RunObserver* observer) {
    DesignResult result;
    const bool batch = request.batch();
    Shown shown(result, observer, request.keep_records || !batch);
    if (!batch) result.records.emplace_back();
    try {
        // Front ends refuse such requests in their own words; one that comes through anyway
        // stops here rather than designing something no one asked for.
        if (const auto faults = check(request); !faults.empty()) throw ActionError(faults.front());
        if (batch) {
            design_records(request, shown, result);
        } else if (request.confirmed && request.confirmed->sequence) {
            design_confirmed(request, *request.confirmed->sequence, shown, result);
        } else {
            design_pasted_strands(request, shown, result);
        }
    } catch (const std::exception& error) {
        // An action's error, or anything else that went wrong: the design ends with it.
        result.stopped = true;
        shown.show_message({MessageKind::Error, error.what()});
    }
    if (!batch) {
        result.records.front().messages = result.messages;
        result.records.front().texts = {result.reports};
    }
    return result;
}

}  // namespace cytomarin
