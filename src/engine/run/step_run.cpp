/*
 * Runs the step-by-step design. The sequence is split into overlapping 450-base windows, each
 * window's forward and reverse regions are cut from the converted sequence and searched, and the
 * first surviving pair of each window is reported under the window's number. window_count,
 * window_bounds and window_regions fix the windows. design_windows then searches all of them at
 * once into per-window reports, which the single and batch runs append in window order together
 * with each window's no-design line, turned-down line and pair block. MSP assays take their own
 * path, with one MSP set per window.
 */
#include "engine/run/step_run.h"

#include "engine/candidates/candidate_site.h"
#include "engine/run/candidate_sides.h"
#include "engine/run/check_notes.h"
#include "engine/run/msp_run.h"
#include "engine/run/pair_selection.h"
#include "engine/run/record_pipeline.h"
#include "engine/run/report_pair.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/search_regions.h"
#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// A window whose pairs a specificity check all turned down says so after its own line.
void append_turned_down_line(const FirstPairs& window, Reports& reports) {
    // Only a window with no pair and at least one pair turned down gets the line. A window that
    // has a pair, or whose check turned nothing down, adds nothing.
    if (!window.pairs.empty() || window.pairs.turned_down == 0) return;
    // The blank line separates this line from the window's own text in the short report.
    reports.short_only("");
    reports.short_only(all_turned_down_line(window.pairs.turned_down));
}

// The note of a record none of whose windows reports a pair, when a check turned some
// down.
std::vector<std::string> all_turned_down_notes(const std::vector<FirstPairs>& windows,
                                               DesignStrand strand) {
    std::size_t turned_down = 0;
    for (const FirstPairs& w : windows) {
        // One window with a pair is enough to drop the note, since the record then reports
        // something.
        if (!w.pairs.empty()) return {};
        turned_down += w.pairs.turned_down;
    }
    // There is no note either when no window's check turned anything down.
    if (turned_down == 0) return {};
    return {all_turned_down_note(turned_down, strand)};
}

// last is passed in because a batch run clips it to the sequence length. For example, k = 2 with
// last = 520 gives "from 151. nucleotide to 520. nucleotide".
std::string window_line(std::size_t k, std::size_t last) {
    return "We are sorry but a part of input sequence from " + std::to_string(window_start(k)) +
           ". nucleotide to " + std::to_string(last) +
           ". nucleotide is not suitable for primer design.";
}

// Every window searched, each into its own reports, then the first pair of each.
std::vector<FirstPairs> design_windows(const DesignContext& context, std::size_t windows,
                                       RunMode mode, std::vector<Reports>& reports) {
    std::vector<WindowRegions> regions;
    std::vector<std::pair<std::string_view, std::string_view>> views;
    std::vector<Reports*> into;
    // Reserving space keeps the strings in regions from moving while later windows are pushed, so
    // the string_views in views stay valid.
    regions.reserve(windows);
    // Windows are 1-based and reports 0-based, so reports must hold at least `windows` entries.
    for (std::size_t k = 1; k <= windows; ++k) {
        regions.push_back(window_regions(context.sequences.converted_sequence, k, mode));
        views.emplace_back(regions.back().forward, regions.back().reverse);
        into.push_back(&reports[k - 1]);
    }
    // Every window is designed in one call, and each one writes into its own Reports. The callers
    // read the result as one entry per window, in window order.
    std::vector<FirstPairs> designed = design_first_pairs_together(context, views, 1, into);
    for (std::size_t k = 1; k <= designed.size(); ++k)
        designed[k - 1].explanation.window = k;
    return designed;
}

// What each window's design tells of itself, when the design explains itself.
std::vector<DesignExplanation> explanations_of(const std::vector<FirstPairs>& windows,
                                               const DesignContext& context) {
    std::vector<DesignExplanation> explanations;
    // Without the explain setting the list stays empty, even though each window carries an
    // explanation.
    if (!context.settings.explain) return explanations;
    for (const FirstPairs& w : windows)
        explanations.push_back(w.explanation);
    return explanations;
}

// The first MSP set of window k, its block (or its no-set line) in the reports.
MspDesign design_msp_window(const DesignContext& context, std::size_t k, RunMode mode,
                            Reports& reports) {
    // MSP windows are bounded on the length of the cleaned sequence, and region_span turns each
    // pair of bounds into a span of that sequence.
    const std::size_t size = context.sequences.cleaned_sequence.size();
    const WindowBounds b = window_bounds(size, k, mode);
    return design_msp(context, region_span(size, b.forward_from, b.forward_to),
                      region_span(size, b.reverse_from, b.reverse_to), 1, k, reports);
}

}  // namespace

std::size_t window_count(std::size_t length, RunMode mode) {
    // A sequence shorter than one window has no windows.
    if (length < kShortestStepSequence) return 0;
    // beyond counts the bases after the first 300, so each full 150 of them starts a window. For
    // example, 720 bases give beyond 420, whole 2 and remainder 120.
    const std::size_t beyond = length - (kWindowLength - kWindowStep);
    // More examples. 450 bases give whole 1 and remainder 0: one window in a single run, two in a
    // batch run. 520 bases give remainder 70, which adds a batch window because 140 < 150. 680
    // bases give remainder 80, so two windows either way.
    const std::size_t whole = beyond / kWindowStep;
    // A single run keeps whole windows only, so its last window ends within the sequence:
    // window_end(whole) = 150 * whole + 300 <= length.
    if (mode == RunMode::Single) return whole;
    // The fraction (beyond / 150 - whole) below one half adds a window.
    return 2 * (beyond % kWindowStep) < kWindowStep ? whole + 1 : whole;
}

WindowBounds window_bounds(std::size_t length, std::size_t k, RunMode mode) {
    // first is window k's first base; for example, k = 3 gives 301.
    const auto first = static_cast<long>(window_start(k));
    constexpr auto region = static_cast<long>(kRegionLength);
    // A single run on exactly one window's bases takes the reverse region from 150 to the end.
    if (mode == RunMode::Single && length == kWindowLength) {
        // Only k = 1 reaches this case, because window_count gives one window for 450 bases in a
        // single run. The bounds are 1, 151, 150 and 451.
        return {first, first + region, kWindowStep, kWindowLength + 1};
    }
    // In every other case the reverse region begins 299 bases after the window's start: k = 1
    // gives 300 to 450, and k = 2 gives 450 to 600.
    const long reverse_from = first + static_cast<long>(kReverseRegionOffset);
    return {first, first + region, reverse_from, reverse_from + region};
}

WindowRegions window_regions(std::string_view converted, std::size_t k, RunMode mode) {
    // The bounds use the converted sequence's length, so the 450-base case applies when that
    // length is exactly 450.
    const WindowBounds b = window_bounds(converted.size(), k, mode);
    return {cut_region(converted, b.forward_from, b.forward_to),
            cut_reverse_region(converted, b.reverse_from, b.reverse_to)};
}

RunOutcome run_step_single(const DesignContext& unindexed, Reports& reports,
                           RunObserver& observer) {
    // The index lives only for this call, and the copied context points at it. Nothing holding
    // that context may outlive the function.
    const SequenceIndex index(unindexed.sequences, unindexed.variant);
    DesignContext context = unindexed;
    context.index = &index;
    RunOutcome outcome;
    // Non-selective variants put a window's line on a line of its own after a blank one. Selective
    // variants append it to the short report's current text, with no line end.
    const bool own_line = !is_selective(context.variant);
    auto append_window_line = [&](std::size_t k) {
        // A single run can use window_end(k) unclipped, because window_count keeps every window
        // within the sequence.
        const std::string line = window_line(k, window_end(k));
        if (own_line) {
            reports.short_only("");
            reports.short_only(line);
        } else {
            reports.short_report += line;
        }
    };
    // When searches_allowed rejects the conditions, the run writes nothing and returns an empty
    // outcome.
    if (!searches_allowed(context.conditions)) return outcome;
    const std::size_t windows =
        window_count(context.sequences.converted_sequence.size(), RunMode::Single);
    // For MSP, each window's set is designed straight into reports. The check notes then go to the
    // observer, and the reported pairs and explanations are collected.
    if (context.settings.assay == Assay::Msp) {
        std::vector<MspDesign> designed;
        for (std::size_t k = 1; k <= windows; ++k)
            designed.push_back(design_msp_window(context, k, RunMode::Single, reports));
        tell_notes(msp_check_notes(designed, context.strand), observer);
        collect_msp_designs(designed, context.settings.explain, outcome.reported,
                            outcome.explanations);
        return outcome;
    }
    // Each window searches into its own Reports, so its output can be placed just before that
    // window's own lines.
    std::vector<Reports> searched(windows);
    const std::vector<FirstPairs> designed =
        design_windows(context, windows, RunMode::Single, searched);
    // Windows overlap, and share what the check says about a pair: each note once.
    std::vector<std::string> notes;
    for (const FirstPairs& w : designed) {
        for (const std::string& note : w.pairs.notes)
            add_once(notes, note);
    }
    tell_notes(notes, observer);
    // The all-turned-down note appears only when no window reports a pair.
    tell_notes(all_turned_down_notes(designed, context.strand), observer);
    outcome.explanations = explanations_of(designed, context);
    for (std::size_t k = 1; k <= windows; ++k) {
        // A window's search output comes first, followed by its no-design line, its turned-down
        // line and its pair block.
        reports.append(searched[k - 1]);
        const FirstPairs& w = designed[k - 1];
        // A window that lacks candidates on a side always gets its line.
        if (!w.both_sides) append_window_line(k);
        // A window with both sides but no pair gets its line only under non-selective variants.
        // Since this needs both_sides, the line is never written twice.
        if (own_line && w.both_sides && w.pairs.empty()) append_window_line(k);
        append_turned_down_line(w, reports);
        // Only a window's first pair is reported, numbered with k and carrying whatever
        // products_of gives for it.
        if (!w.pairs.empty()) {
            outcome.reported.push_back(Report_pair(static_cast<int>(k), w.pairs[0],
                                                   RunOption::StepByStep, RunMode::Single, context,
                                                   reports, w.pairs.products_of(0)));
        }
    }
    return outcome;
}

void run_step_batch(const BatchContext& batch, RecordSource& records) {
    const TDesignVariant variant = batch.variant;
    const TReactionConditions& conditions = batch.conditions;
    // Designs one record into its output: one piece of reports per window, plus the notes,
    // reported pairs and explanations.
    const RecordDesigner design = [&](std::size_t number, const BatchRecord& record) {
        RecordOutput output;
        Reports r;
        const auto cleaned =
            begin_record(number, record, kShortestStepSequence,
                         "The sequence is shorter than 450 base pairs.", output, r);
        // A record that begin_record turns down, for example one under 450 bases, returns its
        // output as begin_record left it.
        if (!cleaned) return output;
        const std::size_t passes = cleaned->sequence.size();
        const PreparedSequences sequences =
            prepare_sequences(std::move(*cleaned), variant, passes, record.surroundings);
        // The index and the variant mask live for this record only, and the context holds their
        // addresses.
        const SequenceIndex index(sequences, variant);
        // Most records have no variants: their bases are not walked again for none.
        const std::vector<bool> variants = record.variants.empty()
                                               ? std::vector<bool>()
                                               : variant_mask(record.body, record.variants);
        const DesignContext context{
            variant, batch.settings, conditions,    sequences,
            &index,  batch.check,    record.strand, record.variants.empty() ? nullptr : &variants};
        const std::size_t length = sequences.converted_sequence.size();
        // Batch counting may add a window that runs past the end of the sequence.
        const std::size_t windows = window_count(length, RunMode::Batch);
        std::vector<Reports> searched(windows);
        const bool searching = searches_allowed(conditions);
        if (searching && batch.settings.assay == Assay::Msp) {
            std::vector<MspDesign> designed;
            for (std::size_t k = 1; k <= windows; ++k) {
                designed.push_back(design_msp_window(context, k, RunMode::Batch, r));
                // Each window's MSP block becomes its own piece. r is then reset, because a
                // moved-from string's content is unspecified.
                output.pieces.push_back({std::move(r), true});
                r = Reports{};
            }
            keep_notes(msp_check_notes(designed, record.strand), output);
            collect_msp_designs(designed, batch.settings.explain, output.reported,
                                output.explanations);
            return output;
        }
        std::vector<FirstPairs> designed;
        // When searches are not allowed, designed stays empty, and the loop below still pushes one
        // empty piece per window.
        if (searching) designed = design_windows(context, windows, RunMode::Batch, searched);
        // Each window is a piece of its own in the result files.
        for (std::size_t k = 1; k <= windows; ++k) {
            if (searching) {
                r.append(searched[k - 1]);
                const FirstPairs& w = designed[k - 1];
                // The line's last base is clipped to the length, because an added batch window can
                // end beyond it. For example, 520 bases give window 2 ending at 600, which is
                // shown as 520.
                const std::string line = window_line(k, std::min(length, window_end(k)));
                // Unlike a single run, every window without a pair gets its line after a blank
                // one, whatever the variant.
                if (!w.both_sides || w.pairs.empty()) {
                    r.short_only("");
                    r.short_only(line);
                }
                append_turned_down_line(w, r);
                // Each window's check notes are passed to the record's output.
                keep_notes(w.pairs.notes, output);
                if (!w.pairs.empty()) {
                    output.reported.push_back(Report_pair(static_cast<int>(k), w.pairs[0],
                                                          RunOption::StepByStep, RunMode::Batch,
                                                          context, r, w.pairs.products_of(0)));
                }
            }
            // A piece is pushed for every window, even when nothing was searched, so the number of
            // pieces always equals windows.
            output.pieces.push_back({std::move(r), true});
            r = Reports{};
        }
        // With no search, designed is empty, so neither the note nor any explanation is produced.
        keep_notes(all_turned_down_notes(designed, record.strand), output);
        output.explanations = explanations_of(designed, context);
        return output;
    };
    // The lambda captures the variant, the conditions and the batch by reference, so it must not
    // outlive this call.
    run_batch_records(batch, records, design);
}

}  // namespace cytomarin
