#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/choice_names.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/design_input.h"
#include "cli/pair_rows.h"
#include "cli/progress_line.h"
#include "engine/action_error.h"
#include "engine/design.h"
#include "engine/text/code_page.h"
#include "engine/text/number_parse.h"
#include "session/results_directory.h"

namespace cytomarin::cli {
namespace {

struct DesignOptions {
    std::string variant = "plant-selective";
    std::string formula = "none";
    std::string salt_molar;
    std::string primer_millimolar;
    int max_length = 0;
    bool filters_off = false;
    std::string pairing_limit{kDefaultPairingLimit};
    std::string forward;
    std::string reverse;
    bool step = false;
    bool long_report = false;
    std::string format = "text";
    std::string results_dir;
    int jobs = 0;
    bool quiet = false;
    bool example = false;
    std::string file;
};

// A usage error found after parsing: exit status 2, like CLI11's own.
[[noreturn]] void usage_error(const std::string& reason) {
    throw CLI::ValidationError(reason);
}

LengthChoice length_choice(int max_length) {
    switch (max_length) {
        case 30:
            return LengthChoice::Max30;
        case 35:
            return LengthChoice::Max35;
        case 40:
            return LengthChoice::Max40;
        default:
            return LengthChoice::None;
    }
}

// "FROM:TO" as two typed texts; either may be empty.
std::pair<std::string, std::string> split_bounds(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) usage_error("a region is given as FROM:TO, not '" + text + "'");
    return {text.substr(0, colon), text.substr(colon + 1)};
}

RegionBounds region_bounds(const DesignOptions& options) {
    RegionBounds bounds;
    std::tie(bounds.forward_from, bounds.forward_to) = split_bounds(options.forward);
    std::tie(bounds.reverse_from, bounds.reverse_to) = split_bounds(options.reverse);
    return bounds;
}

// The request a person would enter in a design window, with the questions answered as
// documented (No).
DesignRequest design_request(const DesignOptions& options) {
    DesignRequest request;
    request.variant = *variant_from_cli_name(options.variant);
    request.settings.length_choice = length_choice(options.max_length);
    request.settings.filters_off = options.filters_off;
    request.settings.pairing_limit = options.pairing_limit;
    request.settings.quiet_start = options.quiet;
    request.conditions.formula = *formula_from_cli_name(options.formula);
    request.conditions.salt_molar = parse_optional_concentration(options.salt_molar);
    request.conditions.primer_millimolar = parse_optional_concentration(options.primer_millimolar);
    if (!options.step) request.regions = region_bounds(options);
    request.results_directory = options.results_dir.empty()
                                    ? default_results_directory(std::getenv("HOME"))
                                    : std::filesystem::path(options.results_dir);
    request.jobs = options.jobs > 0 ? static_cast<std::size_t>(options.jobs)
                                    : std::max(1u, std::thread::hardware_concurrency());
    request.keep_records = false;
    return request;
}

void print_report(const std::string& report) {
    std::cout << cp1252_to_utf8(with_lf_line_breaks(report)) << std::flush;
}

void validate(const DesignOptions& options) {
    const bool option_a = !options.forward.empty() || !options.reverse.empty();
    if (option_a == options.step) {
        usage_error("give either --forward and --reverse (option A) or --step (option B)");
    }
    if (option_a && (options.forward.empty() || options.reverse.empty())) {
        usage_error("option A needs both --forward and --reverse");
    }
    const auto variant = *variant_from_cli_name(options.variant);
    if (options.formula == "chan-hen-jac" && !is_plant(variant)) {
        usage_error("--formula chan-hen-jac is offered by the plant variants only");
    }
    if (options.example && !options.file.empty()) usage_error("give either FILE or --example");
}

// What a design tells the command line: its messages, its progress, and the reported
// pairs of each record when they are printed as rows.
class DesignObserver : public RunObserver {
  public:
    DesignObserver(CliDialogs& dialogs, std::optional<std::size_t> total, PairRows* rows)
        : dialogs_(dialogs), progress_(stderr, total), rows_(rows) {}
    void show_message(const UserMessage& message) override { dialogs_.show_message(message); }
    void record_done(std::size_t count) override { progress_.update(count); }
    void record_designed(const RecordResult& record) override {
        if (rows_) rows_->add(record.number, record.header, record.pairs);
    }

  private:
    CliDialogs& dialogs_;
    ProgressLine progress_;
    PairRows* rows_;
};

int run_design(const DesignOptions& options) {
    validate(options);
    DesignRequest request = design_request(options);
    CliDialogs dialogs(std::cerr, options.quiet);
    std::unique_ptr<DesignInput> input;
    try {
        input = std::make_unique<DesignInput>(options.file, options.example);
        if (input->multi_record()) {
            request.records = &input->records();
        } else {
            request.text = input->paste_text();
        }
    } catch (const ActionError& error) {
        dialogs.show_message({MessageKind::Error, error.what()});
        return 1;
    }

    std::optional<PairRows> rows;
    if (options.format != "text") {
        rows.emplace(std::cout,
                     options.format == "json" ? PairRows::Format::Json : PairRows::Format::Tsv);
    }
    DesignObserver observer(dialogs, input->record_total(), rows ? &*rows : nullptr);
    const DesignResult result = design(request, &observer);

    if (rows) {
        if (!request.batch()) rows->add(1, "", result.records.front().pairs);
    } else {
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
                     "text (the report), tsv or json (one row or object per reported pair)")
        ->check(CLI::IsMember({"text", "tsv", "json"}))
        ->capture_default_str();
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
