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
#include "engine/setup/sequence_cleaning.h"
#include "engine/text/code_page.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "session/design_window.h"
#include "session/example_records.h"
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

// What the user would type into the conditions dialog, then "OK".
void confirm_conditions_dialog(DesignWindow& window, const DesignOptions& options) {
    ConditionsDialog& dialog = window.conditions_dialog;
    if (!dialog.visible) return;
    if (!options.salt_molar.empty()) {
        const std::string millimolar =
            format_general(parse_concentration(options.salt_molar) * 1000);
        if (dialog.salt_group == SaltGroup::WetmurSninsky) {
            dialog.wetmur_salt_item = 1;
            dialog.wetmur_salt_text = millimolar;
        } else {
            dialog.bmr_salt_item = 1;
            dialog.bmr_salt_text = millimolar;
        }
    }
    if (!options.primer_millimolar.empty() && dialog.primer_group_visible) {
        dialog.primer_item = 2;
        dialog.primer_text = options.primer_millimolar;
    }
    dialog.Button1Click();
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

// What a batch run tells the command line: its progress, and the reported pairs when
// they are printed as rows.
class BatchObserver : public RunObserver {
  public:
    BatchObserver(std::optional<std::size_t> total, PairRows* rows)
        : progress_(stderr, total), rows_(rows) {}
    void show_message(const UserMessage&) override {}
    void record_done(std::size_t count) override { progress_.update(count); }
    void pairs_reported(std::size_t number, std::string_view header,
                        const std::vector<ReportedPair>& pairs) override {
        if (rows_) rows_->add(number, header, pairs);
    }

  private:
    ProgressLine progress_;
    PairRows* rows_;
};

int run_design(const DesignOptions& options) {
    validate(options);
    const TDesignVariant variant = *variant_from_cli_name(options.variant);
    CliDialogs dialogs(std::cerr, options.quiet);
    const std::filesystem::path results_dir = options.results_dir.empty()
                                                  ? default_results_directory(std::getenv("HOME"))
                                                  : std::filesystem::path(options.results_dir);
    DesignWindow window(variant, dialogs, results_dir);
    window.view.window_visible = true;
    window.batch_jobs = options.jobs > 0 ? static_cast<std::size_t>(options.jobs)
                                         : std::max(1u, std::thread::hardware_concurrency());

    std::unique_ptr<DesignInput> input;
    std::string paste_text;
    try {
        input = std::make_unique<DesignInput>(options.file, options.example);
        if (!input->multi_record()) paste_text = input->paste_text();
    } catch (const ActionError& error) {
        dialogs.show_message({MessageKind::Error, error.what()});
        return 1;
    }
    const bool batch = input->multi_record();

    window.settings.length_choice = length_choice(options.max_length);
    window.settings.filters_off = options.filters_off;
    window.settings.pairing_limit = options.pairing_limit;
    window.settings.quiet_start = options.quiet;
    window.conditions.formula = *formula_from_cli_name(options.formula);
    if (batch) {
        window.load_batch_stream(input->records());
    } else {
        window.view.input_box = std::move(paste_text);
    }

    std::optional<PairRows> rows;
    if (options.format != "text") {
        rows.emplace(std::cout,
                     options.format == "json" ? PairRows::Format::Json : PairRows::Format::Tsv);
    }
    BatchObserver observer(input->record_total(), rows ? &*rows : nullptr);
    window.progress = &observer;

    // A pasted text without a single base has been refused with a warning: nothing ran.
    const auto refused = [&] { return !batch && holds_no_bases(window.view.input_box); };
    if (options.step) {
        window.RadioButton2Click();
        if (refused()) return 1;
        confirm_conditions_dialog(window, options);
        window.Button5Click();
    } else {
        window.choose_option_a();
        std::tie(window.view.bounds.forward_from, window.view.bounds.forward_to) =
            split_bounds(options.forward);
        std::tie(window.view.bounds.reverse_from, window.view.bounds.reverse_to) =
            split_bounds(options.reverse);
        window.BitBtn1Click();
        if (refused()) return 1;
        confirm_conditions_dialog(window, options);
        if (!dialogs.error_shown()) window.BitBtn7Click();
    }

    if (rows) {
        if (!batch) rows->add(1, "", window.reported_pairs);
    } else {
        for (const auto& file : window.result_files)
            std::cout << file.string() << "\n";
        print_report(options.long_report ? window.reports.long_report
                                         : window.reports.short_report);
    }
    return dialogs.error_shown() ? 1 : 0;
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
