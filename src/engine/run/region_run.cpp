/*
 * Runs option A, design on selected regions, on one pasted sequence or on each record of a batch.
 * run_region_single indexes the sequence for the length of the call. It then designs MSP sets on
 * the bound regions, or gathers forward and reverse candidates, pairs them, keeps the first pairs
 * that pass and writes at most five blocks through Report_pair, with messages going to the
 * observer. run_region_batch builds a RecordDesigner that cleans, prepares and indexes each record
 * on its own and returns the record's text pieces and notes for run_batch_records to write.
 */
#include "engine/run/region_run.h"

#include <algorithm>

#include "engine/candidates/candidate_site.h"
#include "engine/run/candidate_sides.h"
#include "engine/run/check_notes.h"
#include "engine/run/msp_run.h"
#include "engine/run/record_pipeline.h"
#include "engine/run/report_pair.h"
#include "engine/run/run_kind.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/search_regions.h"
#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// The cap on pairs per sequence: first_kept_pairs, design_first_pairs, design_msp_regions and
// report_first_pairs all take it, so a sequence never gets more than five blocks.
constexpr std::size_t kReportedPairs = 5;
// begin_record stops records shorter than this with short_record_line's text, so this value and
// that line's numbers have to agree.
constexpr std::size_t kShortestRecord = 150;

// The single run shows this through the observer when a side has no candidates, unless the start
// is quiet; it is user-visible text, kept word for word.
constexpr std::string_view kNotSuitableMessage =
    "The sequence is not suitable for filter\xB4s settings.  An amount of hypothetical primers "
    "is too small and result from annealling filter showed too high complementarity. Please "
    "try to optimize the lengths of searching area.";
// Used only when no pair was turned down; otherwise all_turned_down_line gives the line.
constexpr std::string_view kNoPairLine = "There is no primer pair with correct properties.";

// The mammal selective window names 200 bases although it checks for 150.
std::string_view short_record_line(V variant) {
    return variant == V::MammalSelective ? "The sequence is shorter than 200 base pairs."
                                         : "The sequence is shorter than 150 base pairs.";
}

// `turned_down`: the pairs with correct properties that a specificity check turned down.
void append_no_pair_line(bool empty_line_first, std::size_t turned_down, Reports& reports) {
    // With turned_down 0 the plain line is used, and with 3 the line is all_turned_down_line(3);
    // either way it goes once to each report, and the optional empty line goes only to the long
    // one.
    const std::string line =
        turned_down == 0 ? std::string(kNoPairLine) : all_turned_down_line(turned_down);
    reports.short_only(line);
    if (empty_line_first) reports.long_only("");
    reports.long_only(line);
}

// The forward and the reverse candidates, and the pairs they make (filtered unless the
// filters are off). A side without candidates leaves both lists as they are and no pairs.
struct Design {
    // Every candidate of each side, kept so that the single run can hand them back in its outcome.
    std::vector<std::string> forward;
    std::vector<std::string> reverse;
    PrimerPairs pairs;
    // Set only when both sides have candidates and pairing was tried, so an empty value tells "not
    // paired" apart from zero pairs; it counts the pairs before first_kept_pairs trims them.
    std::optional<std::size_t> pair_count;
    // Holds the forward and reverse tallies from the start; run_region_single adds the pair tally
    // later.
    DesignExplanation explanation;
    bool both_sides() const { return !forward.empty() && !reverse.empty(); }
};

// The forward side is built before the reverse one and both write into the same reports, so the
// report text follows this order. Each side's tally is recorded even when pairing is skipped, so
// an explanation still shows what removed the candidates.
Design design_pairs(const DesignContext& context, std::string_view forward_region,
                    std::string_view reverse_region, Reports& reports, RunObserver* observer) {
    Design d;
    SideCandidates forward(forward_region, PrimerSide::Forward, context, reports, observer);
    d.forward = forward.all();
    SideCandidates reverse(reverse_region, PrimerSide::Reverse, context, reports, observer);
    d.reverse = reverse.all();
    d.explanation.forward = forward.tally();
    d.explanation.reverse = reverse.tally();
    if (d.both_sides()) {
        d.pairs = Tmelt_btw_f_r(d.forward, d.reverse, context);
        d.pair_count = d.pairs.size();
    }
    return d;
}

// Writes one numbered block per pair for the first min(size, 5) pairs. With 8 pairs the blocks are
// 1 to 5, with 2 pairs they are 1 and 2, and with none the result is an empty vector and nothing
// is written.
std::vector<ReportedPair> report_first_pairs(const PrimerPairs& pairs, RunMode mode,
                                             const DesignContext& context, Reports& reports) {
    std::vector<ReportedPair> reported;
    const std::size_t shown = std::min(pairs.size(), kReportedPairs);
    for (std::size_t k = 0; k < shown; ++k) {
        reported.push_back(Report_pair(static_cast<int>(k + 1), pairs[k], RunOption::RegionSelected,
                                       mode, context, reports, pairs.products_of(k)));
    }
    return reported;
}

// MSP sets on the regions the bounds give, as option A's pairs: the first five.
MspDesign design_msp_regions(const DesignContext& context, const RegionBounds& bounds,
                             Reports& reports) {
    // Both region spans are measured against the cleaned sequence's length.
    const std::size_t size = context.sequences.cleaned_sequence.size();
    return design_msp(context,
                      region_span(size, bounds.forward_from.value(), bounds.forward_to.value()),
                      region_span(size, bounds.reverse_from.value(), bounds.reverse_to.value()),
                      kReportedPairs, 0, reports);
}

}  // namespace

// Both reports get the variant heading followed by one empty line.
void append_run_heading(TDesignVariant variant, Reports& reports) {
    reports.both(report_heading(variant));
    reports.both("");
}

RunOutcome run_region_single(const DesignContext& unindexed, std::string_view forward_region,
                             std::string_view reverse_region, const RegionBounds& bounds,
                             Reports& reports, RunObserver& observer) {
    // The index lives on this call's stack and only the copied context points at it, so the
    // caller's context stays unindexed and nothing may keep `context` after return.
    const SequenceIndex index(unindexed.sequences, unindexed.variant);
    DesignContext context = unindexed;
    context.index = &index;
    RunOutcome outcome;
    // When searches are not allowed, the outcome is returned empty and nothing is written.
    if (!searches_allowed(context.conditions)) return outcome;
    // The MSP path tells its check notes at once and stores no candidate lists; the paired count
    // becomes pair_count.
    if (context.settings.assay == Assay::Msp) {
        MspDesign msp = design_msp_regions(context, bounds, reports);
        tell_notes(msp_check_notes({msp}, context.strand), observer);
        outcome.pair_count = msp.paired;
        outcome.reported = std::move(msp.pairs);
        if (context.settings.explain) outcome.explanations.push_back(msp.explanation);
        return outcome;
    }

    Design d = design_pairs(context, forward_region, reverse_region, reports, &observer);
    if (context.settings.explain) outcome.explanations.push_back(d.explanation);
    // A side without candidates ends the run. The short report gets an apology naming the bounds'
    // text, the message appears unless the start is quiet, and reset is set.
    if (!d.both_sides()) {
        if (!context.settings.quiet_start) {
            observer.show_message({MessageKind::Plain, std::string(kNotSuitableMessage)});
        }
        reports.short_report += "We are sorry but the selected  part of input sequence from " +
                                bounds.forward_from.text() + ". nucleotide to " +
                                bounds.reverse_to.text() +
                                ". nucleotide is not suitable for primer design.";
        outcome.reset = true;
        return outcome;
    }
    // pair_count was taken in design_pairs, so it still holds the number of pairs from before this
    // trim to at most five.
    d.pairs = first_kept_pairs(d.pairs, kReportedPairs, context);
    // back() is the explanation pushed just above under the same setting, and this adds the tally
    // of the pair filters to it.
    if (context.settings.explain) outcome.explanations.back().pairs = d.pairs.tally;
    tell_notes(d.pairs.notes, observer);
    // When no pair is left, the turned-down note comes first, then the no-pair line, then a
    // short-only request to clear and start again; otherwise the blocks are written.
    if (d.pairs.empty()) {
        if (d.pairs.turned_down > 0)
            tell_notes({all_turned_down_note(d.pairs.turned_down, context.strand)}, observer);
        // Among single runs, only the mammal non-selective variant puts an empty long line before
        // the no-pair line.
        append_no_pair_line(context.variant == V::MammalNonSelective, d.pairs.turned_down, reports);
        reports.short_only("");
        reports.short_only(
            "We are sorry but you need to push the clear_sequence button, change parameters "
            "and start again.");
    } else {
        outcome.reported = report_first_pairs(d.pairs, RunMode::Single, context, reports);
    }
    // These moves come after report_first_pairs, which reads d.pairs.
    outcome.forward_candidates = std::move(d.forward);
    outcome.reverse_candidates = std::move(d.reverse);
    outcome.primer_pairs = std::move(d.pairs);
    outcome.pair_count = d.pair_count;
    return outcome;
}

// The designer keeps only references to the batch, variant, conditions and bounds, and builds its
// reports, sequences, index and mask on its own stack at each call.
void run_region_batch(const BatchContext& batch, RecordSource& records,
                      const RegionBounds& bounds) {
    const TDesignVariant variant = batch.variant;
    const TReactionConditions& conditions = batch.conditions;
    const RecordDesigner design = [&](std::size_t number, const BatchRecord& record) {
        RecordOutput output;
        Reports r;
        // When begin_record stops a record, for example one shorter than 150 bases, the output is
        // returned as begin_record left it.
        const auto cleaned =
            begin_record(number, record, kShortestRecord, short_record_line(variant), output, r);
        if (!cleaned) return output;
        // The length is read here because argument evaluation order in C++ is unspecified, so
        // reading it inside the call could happen after *cleaned is moved into prepare_sequences.
        const std::size_t passes = cleaned->sequence.size();
        const PreparedSequences sequences =
            prepare_sequences(std::move(*cleaned), variant, passes, record.surroundings);
        const SequenceIndex index(sequences, variant);
        // Most records have no variants: their bases are not walked again for none.
        const std::vector<bool> variants = record.variants.empty()
                                               ? std::vector<bool>()
                                               : variant_mask(record.body, record.variants);
        // The variants pointer stays null for a record without variants; otherwise it points at
        // the local mask, which outlives every use within this call.
        const DesignContext context{
            variant, batch.settings, conditions,    sequences,
            &index,  batch.check,    record.strand, record.variants.empty() ? nullptr : &variants};
        // A genome target designed to be covered brings its own regions: its flanks.
        const RegionBounds& b = record.cover ? covering_bounds(*record.cover) : bounds;
        // Both regions are cut from the converted sequence; the reverse one goes through
        // cut_reverse_region.
        const std::string forward_region =
            cut_region(sequences.converted_sequence, b.forward_from.value(), b.forward_to.value());
        const std::string reverse_region = cut_reverse_region(
            sequences.converted_sequence, b.reverse_from.value(), b.reverse_to.value());
        // Without conditions nothing of the record is searched or written.
        if (!searches_allowed(conditions)) {
            // Marked as not written, so the record's text waits for the next write.
            output.pieces.push_back({std::move(r), false});
            return output;
        }
        // In a batch, notes are kept with the record rather than told, and the text is written at
        // once.
        if (batch.settings.assay == Assay::Msp) {
            MspDesign msp = design_msp_regions(context, b, r);
            keep_notes(msp_check_notes({msp}, record.strand), output);
            output.reported = std::move(msp.pairs);
            if (batch.settings.explain) output.explanations.push_back(msp.explanation);
            output.pieces.push_back({std::move(r), true});
            return output;
        }
        const FirstPairs d =
            design_first_pairs(context, forward_region, reverse_region, kReportedPairs, r);
        // The no-pair text appears only when both sides had candidates; in a batch, the plant
        // non-selective variant is the one that gets the empty long line.
        if (d.pairs.empty() && d.both_sides) {
            append_no_pair_line(variant == V::PlantNonSelective, d.pairs.turned_down, r);
            if (d.pairs.turned_down > 0) {
                keep_notes({all_turned_down_note(d.pairs.turned_down, record.strand)}, output);
            }
            r.short_only("");
            r.short_only("Current search revealed no suitable primer pair.");
        }
        // This runs even with no pairs; it then writes nothing and returns an empty vector.
        output.reported = report_first_pairs(d.pairs, RunMode::Batch, context, r);
        if (batch.settings.explain) output.explanations.push_back(d.explanation);
        // The turned-down note, if any, is kept before the pair filters' notes.
        keep_notes(d.pairs.notes, output);
        output.pieces.push_back({std::move(r), true});
        return output;
    };
    run_batch_records(batch, records, design);
}

}  // namespace cytomarin
