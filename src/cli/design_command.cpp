#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/choice_names.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/design_input.h"
#include "cli/design_options.h"
#include "cli/map_outputs.h"
#include "cli/pair_bed.h"
#include "cli/pair_rows.h"
#include "cli/progress_line.h"
#include "cli/standard_output.h"
#include "engine/action_error.h"
#include "engine/design.h"
#include "engine/genome/genome_target.h"
#include "engine/text/code_page.h"
#include "engine/text/number_format.h"
#include "engine/text/text_file.h"
#include "genome/reference_genome.h"
#include "genome/specificity_check.h"
#include "genome/target_records.h"

namespace cytomarin::cli {
namespace {

void print_report(const std::string& report) {
    std::cout << cp1252_to_utf8(with_lf_line_breaks(report));
    flush_standard_output();
}

// Where the reported pairs go besides the reports: rows or BED lines on standard output,
// amplicons to their file, as each record is done.
class PairOutputs {
  public:
    explicit PairOutputs(const DesignOptions& options)
        : format_(options.format),
          variant_(*variant_from_cli_name(options.variant)),
          map_dir_(options.map_dir) {
        // Every destination is made before the first row: a run either writes all that
        // was asked or stops before it writes anything.
        if (!map_dir_.empty()) make_map_folder(map_dir_);
        if (!options.amplicons.empty()) {
            amplicons_path_ = options.amplicons;
            amplicons_.open(amplicons_path_, std::ios::binary | std::ios::trunc);
            if (!amplicons_) fail_on(amplicons_path_);
        }
        if (!options.html.empty()) html_.emplace(options.html, variant_);
    }
    bool prints_rows() const { return format_ != "text"; }

    // The rows' heading, once the design's own result files were made too.
    void begin_rows() {
        if (rows_ || (format_ != "tsv" && format_ != "json")) return;
        rows_.emplace(std::cout,
                      format_ == "json" ? PairRows::Format::Json : PairRows::Format::Tsv);
    }

    void add(const RecordResult& record) {
        const std::string_view header = record.header;
        begin_rows();
        if (rows_) rows_->add(record.number, header, record.pairs);
        if (format_ == "bed") write_bed_lines(std::cout, header, record.pairs);
        if (amplicons_.is_open()) {
            write_amplicons(amplicons_, header, record.pairs);
            if (!amplicons_) fail_on(amplicons_path_);
        }
        if (!map_dir_.empty()) write_map_file(map_dir_, variant_, record);
        if (html_) html_->add(record);
        // A record's rows reach standard output before the next record is designed.
        if (prints_rows()) flush_standard_output();
    }

    // After the last record: the files that are written whole at the end.
    void finish() {
        if (html_) html_->finish();
    }

  private:
    [[noreturn]] static void fail_on(const std::string& path) {
        throw ActionError("cannot write '" + path + "': " + std::strerror(errno));
    }

    std::string format_;
    TDesignVariant variant_;
    std::filesystem::path map_dir_;
    std::optional<HtmlPage> html_;
    std::optional<PairRows> rows_;
    std::string amplicons_path_;
    std::ofstream amplicons_;
};

// What a design tells the command line: its messages, its progress, and each record's
// pairs.
class DesignObserver : public RunObserver {
  public:
    DesignObserver(CliDialogs& dialogs, std::optional<std::size_t> total, PairOutputs& outputs)
        : dialogs_(dialogs), progress_(stderr, total), outputs_(outputs) {}
    void show_message(const UserMessage& message) override { dialogs_.show_message(message); }
    void record_done(std::size_t count) override { progress_.update(count); }
    void record_designed(const RecordResult& record) override { outputs_.add(record); }

  private:
    CliDialogs& dialogs_;
    ProgressLine progress_;
    PairOutputs& outputs_;
};

// The targets of genome mode: every --region, then the lines of --regions.
std::vector<GenomeTarget> genome_targets(const DesignOptions& options) {
    std::vector<GenomeTarget> targets;
    for (const std::string& region : options.regions)
        targets.push_back(parse_region(region));
    if (!options.regions_file.empty()) {
        for (GenomeTarget& target :
             parse_bed(read_text_file(options.regions_file), options.regions_file))
            targets.push_back(std::move(target));
    }
    return targets;
}

int run_design(const DesignOptions& options) {
    validate(options);
    DesignRequest request = design_request(options);
    CliDialogs dialogs(std::cerr, options.quiet);
    std::unique_ptr<DesignInput> input;
    std::unique_ptr<ReferenceGenome> reference;
    std::unique_ptr<TargetRecords> targets;
    std::unique_ptr<BulkPairCheck> check;
    std::optional<std::size_t> total;
    try {
        if (options.genome_mode()) {
            reference = std::make_unique<ReferenceGenome>(options.genome);
            targets = std::make_unique<TargetRecords>(*reference, genome_targets(options),
                                                      options.flank, options.cover_target);
            request.targets = targets.get();
            total = targets->size();
            for (const std::string& clipped : targets->clipped_flanks())
                dialogs.show_message({MessageKind::Warning, clipped});
        } else {
            input = std::make_unique<DesignInput>(options.file, options.example);
            if (input->multi_record()) {
                request.records = &input->records();
            } else {
                request.text = input->paste_text();
            }
            total = input->record_total();
        }
        if (!options.specificity.empty()) {
            check = make_specificity_check(
                options.specificity,
                {options.mismatches, options.max_product, options.max_products}, request.jobs,
                options.genome_mode() ? std::optional<std::filesystem::path>(options.genome)
                                      : std::nullopt);
            request.check = check.get();
        }
    } catch (const ActionError& error) {
        dialogs.show_message({MessageKind::Error, error.what()});
        return 1;
    }

    std::optional<PairOutputs> outputs;
    try {
        outputs.emplace(options);
    } catch (const ActionError& error) {
        dialogs.show_message({MessageKind::Error, error.what()});
        return 1;
    }
    DesignObserver observer(dialogs, total, *outputs);
    const DesignResult result = design(request, &observer);
    if (check) {
        // What the check cost, beside the design.
        dialogs.show_message({MessageKind::Information,
                              "Specificity: " + std::to_string(check->primers_looked_up()) +
                                  " primers looked up in " + std::to_string(check->lookups()) +
                                  " bowtie runs of each strand, " +
                                  format_fixed(check->seconds_looking_up(), 2) + " s."});
    }

    if (!request.batch()) outputs->add(result.records.front());
    outputs->finish();
    if (!result.failure) outputs->begin_rows();
    if (!outputs->prints_rows()) {
        for (const auto& file : result.result_files)
            std::cout << file.string() << "\n";
        print_report(options.long_report ? result.reports.long_report
                                         : result.reports.short_report);
    }
    return result.failure ? 1 : 0;
}

}  // namespace

void add_design_command(CLI::App& app, bool act) {
    auto o = std::make_shared<DesignOptions>();
    auto* design = app.add_subcommand("design", "Design primer pairs as a design window does");
    design->add_option("--variant", o->variant, listed(variant_names()))
        ->check(CLI::IsMember(variant_names()))
        ->capture_default_str();
    design->add_option("--formula", o->formula, listed(formula_names()))
        ->check(CLI::IsMember(formula_names()))
        ->capture_default_str();
    design->add_option("--salt", o->salt_molar,
                       "salt concentration in mol/L, confirmed in the conditions dialog");
    design->add_option("--primer", o->primer_millimolar,
                       "primer concentration in mmol/L, confirmed in the conditions dialog");
    design->add_option("--max-length", o->max_length, "longest primer: 30, 35 or 40")
        ->check(CLI::IsMember({30, 35, 40}));
    design->add_flag("--filters-off", o->filters_off,
                     "no runs, hairpin and complementarity filters");
    design->add_option("--pairing-limit", o->pairing_limit, "pairing-ratio limit, as typed")
        ->capture_default_str();
    design->add_option("--forward", o->forward, "option A: forward region FROM:TO");
    design->add_option("--reverse", o->reverse, "option A: reverse region FROM:TO");
    design->add_flag("--step", o->step, "option B: the step-by-step search");
    design->add_flag("--long", o->long_report, "print the long report instead of the short one");
    design
        ->add_option("--format", o->format,
                     "text (the report), tsv or json (one row or object per reported pair), "
                     "bed (three BED6 lines per pair)")
        ->check(CLI::IsMember({"text", "tsv", "json", "bed"}))
        ->capture_default_str();
    design->add_option("--strand", o->strand, "top, bottom (the reverse complement) or both")
        ->check(CLI::IsMember({"top", "bottom", "both"}))
        ->capture_default_str();
    design->add_option("--genome", o->genome,
                       "genome mode: a reference FASTA, plain or bgzip-compressed");
    design->add_option("--region", o->regions, "a target CHR:FROM-TO (1-based), repeatable");
    design->add_option("--regions", o->regions_file,
                       "targets from a BED file (0-based, end exclusive; 4th column: name)");
    design->add_option("--flank", o->flank, "bases added on both sides of each target")
        ->capture_default_str();
    design->add_flag("--cover-target", o->cover_target,
                     "option A per target: the flanks are the regions, so every amplicon "
                     "covers the target");
    auto* specificity = design->add_option(
        "--specificity", o->specificity,
        "check each pair against the converted genome that 'cytomarin-cli index' prepared in "
        "this folder");
    design
        ->add_option("--mismatches", o->mismatches,
                     "mismatches in a binding site, none among the primer's last three bases")
        ->check(CLI::Range(0, kMostMismatches))
        ->capture_default_str()
        ->needs(specificity);
    design
        ->add_option("--max-product", o->max_product,
                     "the longest product counted, both primer sites included")
        ->check(CLI::PositiveNumber)
        ->capture_default_str()
        ->needs(specificity);
    design
        ->add_option("--max-products", o->max_products,
                     "products a pair may make, its own amplicon included")
        ->check(CLI::PositiveNumber)
        ->capture_default_str()
        ->needs(specificity);
    design->add_option("--map", o->map_dir,
                       "write an amplicon map per record to this folder (NNNN.svg)");
    design->add_option("--html", o->html,
                       "write one page with every record's map and pairs to this file");
    design->add_option("--amplicons", o->amplicons,
                       "write each amplicon's original bases to this FASTA file");
    design->add_option("--results-dir", o->results_dir,
                       "where batch runs write their result files (default ~/Cytomarin_Results)");
    design
        ->add_option("--jobs", o->jobs,
                     "batch records designed in parallel (default: the number of cores)")
        ->check(CLI::PositiveNumber);
    design->add_flag("--quiet", o->quiet, "no info: lines; ticks \"Do not show notifications\"");
    design->add_flag("--example", o->example, "the built-in example records");
    design->add_option("FILE", o->file,
                       "the sequence or the multi-record text ('-': standard input)");
    design->callback([o, act] {
        if (!act) return;
        const int status = run_design(*o);
        if (status != 0) throw ExitStatus{status};
    });
}

}  // namespace cytomarin::cli
