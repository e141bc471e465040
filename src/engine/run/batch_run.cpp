/*
 * Designs each batch record on the strands the batch asks for and merges the results into one
 * output per record. `run_batch_records` wraps the caller's designer: for each strand it hands
 * over either the record or a mirrored bottom-strand copy. It stamps every reported pair with its
 * strand and its location in top-strand (or reference) terms. When variants were looked up, it
 * also counts those each pair meets. `run_records` then runs the wrapped designer over all
 * records. `begin_record` writes the header lines a record starts with and cleans its body,
 * turning away bodies too short to design.
 */
#include "engine/run/batch_run.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/setup/known_variants.h"
#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {

namespace {

// The record as the bottom strand reads it: its reverse complement, the flanks traded.
BatchRecord on_bottom_strand(const BatchRecord& record) {
    // Everything that depends on direction is mirrored: the body is reverse-complemented in its
    // layout, the cover target and surroundings are flipped, and variant offsets are mirrored over
    // the body's length. Header and origin are kept as they are, and the strand is set to Bottom.
    return {record.header,
            reverse_complement_in_layout(record.body),
            DesignStrand::Bottom,
            record.origin,
            record.cover ? std::optional<CoverTarget>(record.cover->mirrored()) : std::nullopt,
            record.surroundings.on_other_strand(),
            mirrored(record.variants, record.body.size())};
}

// A record's kept bases on the strand designed, and which of them lie under a common
// variant.
struct VariantsOnStrand {
    // Left empty when variants are not counted, so nothing is built for records that do not need
    // it.
    VariantsOnStrand() = default;
    // The mask is built over the body as this strand reads it. `bases` keeps only the kept
    // offsets, upper-cased so that lower-case letters compare alike. The cast through unsigned
    // char keeps `std::toupper` defined for bytes above 127.
    explicit VariantsOnStrand(const BatchRecord& record)
        : mask(variant_mask(record.body, record.variants)) {
        for (const std::size_t offset : kept_offsets(record.body)) {
            bases.push_back(
                static_cast<char>(std::toupper(static_cast<unsigned char>(record.body[offset]))));
        }
    }
    std::string bases;
    std::vector<bool> mask;
};

}  // namespace

void run_batch_records(const BatchContext& batch, RecordSource& records,
                       const RecordDesigner& design) {
    // The strands in design order, the top first; the merged output follows this order.
    const std::vector<DesignStrand> strands = strands_of(batch.strands);
    const RecordDesigner on_strands = [&](std::size_t number, const BatchRecord& record) {
        // Kept offsets come from the record as given, on the top strand, so pairs found on either
        // strand are located against the same top-strand positions.
        const std::vector<std::size_t> kept = kept_offsets(record.body);
        // Null when the record has no genome origin; `locate_pair` then has only the kept offsets
        // to place a pair by.
        const GenomeOrigin* origin = record.origin ? &*record.origin : nullptr;
        RecordOutput all;
        // The merged output carries the top-strand body, whichever strands were designed.
        all.text = record.body;
        all.strands = strands;
        all.origin = record.origin;
        for (const DesignStrand strand : strands) {
            const BatchRecord on_strand =
                strand == DesignStrand::Top ? record : on_bottom_strand(record);
            // The designer is called once per strand, with the same record number each time.
            RecordOutput output = design(number, on_strand);
            // Built from the strand-specific record, so the bases and mask run the same way as the
            // pair's placement that `count_variants` reads.
            const VariantsOnStrand variants =
                batch.count_variants ? VariantsOnStrand(on_strand) : VariantsOnStrand();
            for (ReportedPair& pair : output.reported) {
                pair.strand = strand;
                pair.location = locate_pair(pair.placement, strand, kept, origin);
                if (batch.count_variants) {
                    pair.snps = count_variants(pair.placement, variants.bases, variants.mask,
                                               batch.variant);
                }
            }
            // Each strand overwrites the header, so the last strand designed supplies it.
            all.header = std::move(output.header);
            // Pieces, pairs and explanations are appended strand after strand, keeping the top
            // strand's output first. Messages go through `tell_once` rather than being appended
            // directly.
            for (auto& piece : output.pieces)
                all.pieces.push_back(std::move(piece));
            for (auto& pair : output.reported)
                all.reported.push_back(std::move(pair));
            for (DesignExplanation& explanation : output.explanations) {
                explanation.strand = strand;
                all.explanations.push_back(std::move(explanation));
            }
            for (const UserMessage& message : output.messages)
                all.tell_once(message);
        }
        return all;
    };
    // Jobs, reports, sink, observer and pair check are passed through unchanged; only the designer
    // is replaced by the strand-aware wrapper.
    run_records(records, on_strands, batch.jobs, batch.reports, batch.sink, batch.observer,
                batch.check);
}

void append_record_header(std::size_t number, std::string_view header, DesignStrand strand,
                          Reports& reports) {
    // The empty line separates this record from whatever the reports hold before it.
    reports.both("");
    // For record 3 on the bottom strand this reads "SEQUENCE NUMBER 3 (bottom strand)".
    reports.both(std::string(kRecordHeaderLabel) + std::to_string(number) +
                 (strand == DesignStrand::Bottom ? " (bottom strand)" : ""));
    reports.both(header);
}

std::optional<CleanedText> begin_record(std::size_t number, const BatchRecord& record,
                                        std::size_t shortest, std::string_view too_short_line,
                                        RecordOutput& output, Reports& reports) {
    // The header is set before the length test, so even a record turned away as too short carries
    // it in its output.
    output.header = record.header;
    append_record_header(number, record.header, record.strand, reports);
    CleanedText cleaned = clean_with_gaps(record.body);
    // Length is judged after cleaning, so letters removed by cleaning do not count. With
    // `shortest` 20, a body cleaning to 19 bases is turned away.
    if (cleaned.sequence.size() >= shortest) return cleaned;
    reports.both_raw(kLineEnd);
    reports.both_raw(too_short_line);
    // The header lines and the too-short line become a piece of the output; the caller gets no
    // cleaned text.
    output.pieces.push_back({std::move(reports), false});
    return std::nullopt;
}

}  // namespace cytomarin
