/*
 * Adds the design subcommand and runs it. The options are validated and turned into a request,
 * then the input is opened: a reference genome with its targets in genome mode, else a file,
 * standard input or the example records. Known variants and a specificity check are attached
 * before any writer is made; a failure while opening gives one error line and status 1. The design
 * then streams each record through an observer to the writers, and the text format prints the
 * result files and the report only after the run. A nonzero status leaves the callback as
 * ExitStatus.
 */
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/choice_options.h"
#include "cli/commands.h"
#include "cli/design_input.h"
#include "cli/design_options.h"
#include "cli/message_lines.h"
#include "cli/progress_line.h"
#include "engine/action_error.h"
#include "engine/design.h"
#include "engine/design/design_choices.h"
#include "engine/targets/genome_target.h"
#include "engine/text/code_page.h"
#include "engine/text/number_format.h"
#include "front/record_writers.h"
#include "front/standard_output.h"
#include "genome/known_variants_file.h"
#include "genome/reference_genome.h"
#include "genome/specificity_check.h"
#include "genome/target_records.h"

namespace cytomarin::cli {
namespace {

using namespace front;

// Turns the report's line breaks into LF and its CP1252 text into UTF-8, and flushes so the whole
// report is out before the command ends.
void print_report(const std::string& report) {
    std::cout << cp1252_to_utf8(with_lf_line_breaks(report));
    flush_standard_output();
}

// What a run writes besides its report: the rows or BED lines of standard output's format,
// then the files asked for. Every destination is made here, before the first record.
RecordWriters record_writers(const DesignOptions& options) {
    // Every find in this function is dereferenced unchecked; each option was checked against its
    // table's names while parsing.
    const TDesignVariant variant = *kVariantChoices.find(options.variant);
    // Records are numbered from --first-record, 1 unless given.
    RecordWriters writers(options.first_record);
    // Which optional columns the rows carry follows from the run: the nearest-neighbour formula,
    // any structure limit, a probe, the MSP assay and a --snps file.
    const RowColumns columns{*kFormulaChoices.find(options.formula) == TTmFormula::NearestNeighbor,
                             options.structures.limits().any(), options.probe.probe,
                             *kAssayChoices.find(options.assay) == Assay::Msp,
                             !options.snps.empty()};
    if (!options.map_dir.empty()) writers.add(map_folder_writer(options.map_dir, variant));
    if (!options.amplicons.empty()) writers.add(amplicons_writer(options.amplicons));
    if (!options.html.empty()) writers.add(html_page_writer(options.html, variant));
    if (!options.tsv.empty()) writers.add(rows_writer(options.tsv, RowFormat::Tsv, columns));
    if (!options.json.empty()) writers.add(rows_writer(options.json, RowFormat::Json, columns));
    if (!options.bed.empty()) writers.add(bed_writer(options.bed));
    if (!options.order.empty()) {
        // The tails text was checked as the option was read, so the optional is dereferenced
        // without a test.
        writers.add(order_sheet_writer(options.order, *read_adapter_tails(options.tails),
                                       *kFillChoices.find(options.fill)));
    }
    // Explanations go to standard error, so they never mix with the rows or BED lines on standard
    // output.
    if (options.explain) writers.add(explanation_writer(std::cerr));
    // Standard output gets at most one writer, chosen by --format.
    switch (*kFormatChoices.find(options.format)) {
        case OutputFormat::Tsv:
            writers.add(rows_writer(kStandardOutput, RowFormat::Tsv, columns));
            break;
        case OutputFormat::Json:
            writers.add(rows_writer(kStandardOutput, RowFormat::Json, columns));
            break;
        case OutputFormat::Bed:
            writers.add(bed_writer(kStandardOutput));
            break;
        case OutputFormat::Text:  // printed once the run has ended
            break;
    }
    return writers;
}

// What a design tells the command line: its messages, its progress, and each record's
// pairs.
class DesignObserver : public RunObserver {
  public:
    // When total is empty the progress line shows only the records done.
    DesignObserver(MessageLines& messages, std::optional<std::size_t> total, RecordWriters& outputs)
        : messages_(messages), progress_(stderr, total), outputs_(outputs) {}
    // The observer only forwards: messages to the message lines, counts to the progress line and
    // each designed record to the writers; it holds references, so all three must outlive it.
    void show_message(const UserMessage& message) override { messages_.show_message(message); }
    void record_done(std::size_t count) override { progress_.update(count); }
    void record_designed(const RecordResult& record) override { outputs_.record(record); }

  private:
    MessageLines& messages_;
    ProgressLine progress_;
    RecordWriters& outputs_;
};

// Returns the exit status: 1 when an input or a destination fails to open or the design reports a
// failure, 0 otherwise. A usage error from validate is thrown before anything is opened.
int run_design(const DesignOptions& options) {
    validate(options);
    // Built from the options alone; the input, targets and check are added below.
    DesignRequest request = design_request(options);
    MessageLines messages(std::cerr, options.quiet);
    // Owned here because the request keeps raw pointers into them (targets, records, check), so
    // they must live until design returns.
    std::unique_ptr<DesignInput> input;
    std::unique_ptr<ReferenceGenome> reference;
    std::unique_ptr<KnownVariantsFile> variants;
    std::unique_ptr<TargetRecords> targets;
    std::unique_ptr<BulkPairCheck> check;
    std::optional<std::size_t> total;
    // Only ActionError is turned into an error line; anything else passes on to main.
    try {
        if (options.genome_mode()) {
            reference = std::make_unique<ReferenceGenome>(options.genome);
            // Each target is widened by --flank; with --cover-target the flanks are the regions.
            targets = std::make_unique<TargetRecords>(
                *reference, genome_targets(options.regions, options.regions_file), options.flank,
                options.cover_target);
            // The variants are read into the targets before the design, and the request is told
            // they are there.
            if (!options.snps.empty()) {
                variants = std::make_unique<KnownVariantsFile>(
                    options.snps, CommonVariantRule{options.min_af, options.af_tag});
                targets->read_variants_from(*variants);
                request.known_variants = true;
            }
            request.targets = targets.get();
            // In genome mode the progress total is the number of targets.
            total = targets->size();
            // A clipped flank is a warning only; the run goes on with that target.
            for (const std::string& clipped : targets->clipped_flanks())
                messages.show_message({MessageKind::Warning, clipped});
        } else {
            // Without a genome the input decides the mode: a header line makes it a batch whose
            // records stream from their beginning, otherwise the whole text is one paste.
            input = std::make_unique<DesignInput>(options.file, options.example);
            if (input->multi_record()) {
                request.records = &input->records();
            } else {
                request.text = input->paste_text();
            }
            total = input->record_total();
        }
        // The check gets the request's job count and, only in genome mode, the reference's path.
        if (!options.specificity.empty()) {
            check = make_specificity_check(
                options.specificity,
                {options.mismatches, options.max_product, options.max_products}, request.jobs,
                options.genome_mode() ? std::optional<std::filesystem::path>(options.genome)
                                      : std::nullopt);
            request.check = check.get();
        }
    } catch (const ActionError& error) {
        messages.show_message({MessageKind::Error, error.what()});
        return 1;
    }

    // Made only after every input has opened, so an input that fails stops the run before any
    // destination is made.
    std::optional<RecordWriters> outputs;
    try {
        outputs.emplace(record_writers(options));
    } catch (const ActionError& error) {
        messages.show_message({MessageKind::Error, error.what()});
        return 1;
    }
    DesignObserver observer(messages, total, *outputs);
    // design calls the observer for messages, for each record done and for each record designed.
    const DesignResult result = design(request, &observer);
    if (check) {
        // What the check cost, beside the design.
        messages.show_message({MessageKind::Information,
                               "Specificity: " + std::to_string(check->primers_looked_up()) +
                                   " primers looked up in " + std::to_string(check->lookups()) +
                                   " bowtie runs of each strand, " +
                                   format_fixed(check->seconds_looking_up(), 2) + " s."});
    }

    // Outside a batch the single record is handed to the writers from the result, so
    // result.records must then hold at least one.
    if (!request.batch()) outputs->record(result.records.front());
    // The writers are told whether the run ended without a failure.
    outputs->end(!result.failure);
    // Only the text format prints here: each result file on its own line, then the long report
    // with --long, else the short one.
    if (kFormatChoices.find(options.format) == OutputFormat::Text) {
        for (const auto& file : result.result_files)
            std::cout << file.string() << "\n";
        print_report(options.long_report ? result.reports.long_report
                                         : result.reports.short_report);
    }
    // A failed design still wrote what it had and printed its report; only the status tells the
    // caller.
    return result.failure ? 1 : 0;
}

}  // namespace

// The options live in a shared DesignOptions the callback captures, because CLI11 fills its fields
// during parsing and the callback reads them afterwards.
void add_design_command(CLI::App& app, bool act) {
    auto o = std::make_shared<DesignOptions>();
    auto* design = app.add_subcommand("design", "Design primer pairs for bisulfite sequencing");
    add_choice(*design, "--variant", o->variant, kVariantChoices, listed(kVariantChoices.names()));
    add_choice(*design, "--formula", o->formula, kFormulaChoices, listed(kFormulaChoices.names()));
    // --salt and --primer stay typed text; they are parsed as concentrations only when the request
    // is built.
    design->add_option("--salt", o->salt_molar,
                       "salt concentration in mol/L (Wetmur-Sninsky, Bolton-McCarthy-Rychlik)");
    design->add_option("--primer", o->primer_millimolar,
                       "primer concentration in mmol/L (Wetmur-Sninsky)");
    add_reaction_options(*design, o->reaction);
    add_range_options(*design, o->ranges);
    add_structure_options(*design, o->structures);
    add_probe_options(*design, o->probe);
    add_choice(*design, "--assay", o->assay, kAssayChoices,
               "bsp (bisulfite sequencing pairs) or msp (sets of a methylated and an "
               "unmethylated pair over the same CG sites; mammal variants)");
    // add_number overwrites the field with the choices table's default, so the table, not the
    // DesignOptions initialiser, decides the value when the option is absent.
    add_number(*design, kMspCpgChoice, o->msp_cpg);
    add_number(*design, kMspNonCpgCChoice, o->msp_non_cpg_c);
    design->add_flag("--explain", o->explain,
                     "per record and side: the candidates considered and what each rule removed, "
                     "then the pairs; 'explain:' lines on standard error, an 'explain' object per "
                     "record in JSON rows");
    // Checked as text against the table's names; when not given it stays 0, and "0" is no name, so
    // the request gets LengthChoice::None.
    design
        ->add_option("--max-length", o->max_length,
                     "longest primer: " + listed(kMaxLengthChoices.names()))
        ->check(CLI::IsMember(kMaxLengthChoices.names()));
    design->add_flag("--filters-off", o->filters_off,
                     "no runs, hairpin and complementarity filters");
    // Kept as the typed text so it reaches the request unchanged; the shown default is the table's
    // number in general format.
    design
        ->add_option(option_name(kPairingLimitChoice), o->pairing_limit,
                     described(kPairingLimitChoice) + ", read as typed")
        ->default_str(format_general(kPairingLimitChoice.default_value));
    design->add_option("--forward", o->forward, "option A: forward region FROM:TO");
    design->add_option("--reverse", o->reverse, "option A: reverse region FROM:TO");
    design->add_flag("--step", o->step, "option B: the step-by-step search");
    design->add_flag("--long", o->long_report, "print the long report instead of the short one");
    add_choice(*design, "--format", o->format, kFormatChoices,
               "text (the report), tsv or json (one row or object per reported pair), "
               "bed (three BED6 lines per pair)");
    add_choice(*design, "--strand", o->strand, kStrandChoices,
               listed(kStrandChoices.names()) + " (bottom: the reverse complement)");
    design->add_option("--genome", o->genome,
                       "genome mode: a reference FASTA, plain or bgzip-compressed");
    // Repeatable: each --region appends one target to the vector.
    design->add_option("--region", o->regions, "a target CHR:FROM-TO (1-based), repeatable");
    design->add_option("--regions", o->regions_file,
                       "targets from a BED file (0-based, end exclusive; 4th column: name)");
    add_number(*design, kFlankChoice, o->flank);
    design->add_option("--snps", o->snps,
                       "genome mode: known variants, a bgzip-compressed VCF with its .tbi or "
                       ".csi index, or a BCF; no primer keeps a common one under its last 5 "
                       "bases at the 3' end");
    // An allele frequency, so only 0 to 1 is accepted; its default 0.01 is shown in the help.
    design
        ->add_option("--min-af", o->min_af,
                     "a variant is common from this allele frequency on (the INFO tag, else "
                     "the genotypes; neither: common)")
        ->check(CLI::Range(0.0, 1.0))
        ->capture_default_str();
    design->add_option("--af-tag", o->af_tag, "the INFO tag of allele frequencies")
        ->capture_default_str();
    design->add_flag("--cover-target", o->cover_target,
                     "option A per target: the flanks are the regions, so every amplicon "
                     "covers the target");
    // Kept so the three check numbers below can require it.
    auto* specificity = design->add_option(
        "--specificity", o->specificity,
        "check each pair against the converted genome that 'cytomarin-cli index' prepared in "
        "this folder");
    // needs: giving any of these three without --specificity is a parse error.
    add_number(*design, kMismatchesChoice, o->mismatches)->needs(specificity);
    add_number(*design, kMaxProductChoice, o->max_product)->needs(specificity);
    add_number(*design, kMaxProductsChoice, o->max_products)->needs(specificity);
    design->add_option("--map", o->map_dir,
                       "write an amplicon map per record to this folder (NNNN.svg)");
    design->add_option("--html", o->html,
                       "write one page with every record's map and pairs to this file");
    design->add_option("--amplicons", o->amplicons,
                       "write each amplicon's original bases to this FASTA file");
    design->add_option("--tsv", o->tsv, "write the rows of --format tsv to this file as well");
    design->add_option("--json", o->json, "write the rows of --format json to this file as well");
    design->add_option("--bed", o->bed, "write the lines of --format bed to this file as well");
    design->add_option("--order", o->order,
                       "write a plate order sheet (CSV: Well Position,Name,Sequence) of every "
                       "reported pair's oligos to this file");
    add_tails_option(*design, o->tails);
    add_fill_option(*design, o->fill);
    // Must be positive, so numbering never starts at 0.
    design
        ->add_option("--first-record", o->first_record,
                     "number records from this one (rows, map files, page sections), so that "
                     "the chunks of one panel gather as they are")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    design->add_option("--results-dir", o->results_dir,
                       "where batch runs write their result files (default ~/Cytomarin_Results)");
    // Stays 0 when not given, and design_request replaces it through jobs_or_cores.
    design
        ->add_option("--jobs", o->jobs,
                     "batch records designed in parallel (default: the number of cores)")
        ->check(CLI::PositiveNumber);
    design->add_flag("--quiet", o->quiet,
                     "no info: lines, and no start notifications in the reports");
    design->add_flag("--example", o->example, "the built-in example records");
    design->add_option("FILE", o->file,
                       "the sequence or the multi-record text ('-': standard input)");
    design->callback([o, act] {
        if (!act) return;
        const int status = run_design(*o);
        // The status leaves as ExitStatus, which main turns into the program's exit code.
        if (status != 0) throw ExitStatus{status};
    });
}

}  // namespace cytomarin::cli
