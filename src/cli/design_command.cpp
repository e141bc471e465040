#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "cli/choice_names.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/input_text.h"
#include "engine/action_error.h"
#include "engine/text/code_page.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "session/design_window.h"
#include "session/example_records.h"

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

std::filesystem::path default_results_directory() {
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "Cytomarin_Results";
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

// A multi-record text has a header line beginning with ">".
bool is_multi_record(const std::string& text) {
    return text.starts_with('>') || text.find("\n>") != std::string::npos;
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

int run_design(const DesignOptions& options) {
    validate(options);
    const TDesignVariant variant = *variant_from_cli_name(options.variant);
    CliDialogs dialogs(std::cerr, options.quiet);
    const std::filesystem::path results_dir = options.results_dir.empty()
                                                  ? default_results_directory()
                                                  : std::filesystem::path(options.results_dir);
    DesignWindow window(variant, dialogs, results_dir);
    window.view.window_visible = true;

    std::string text;
    try {
        text = options.example ? std::string(example_records()) : read_input_text(options.file);
    } catch (const ActionError& error) {
        dialogs.show_message({MessageKind::Error, error.what()});
        return 1;
    }
    // Text entering a box: the single-byte code page, line breaks as CR LF.
    text = with_crlf_line_breaks(utf8_to_cp1252(text));
    const bool batch = options.example || is_multi_record(text);

    window.settings.length_choice = length_choice(options.max_length);
    window.settings.filters_off = options.filters_off;
    window.settings.pairing_limit = options.pairing_limit;
    window.settings.quiet_start = options.quiet;
    window.conditions.formula = *formula_from_cli_name(options.formula);
    if (batch) {
        window.load_batch_text(text);
    } else {
        window.view.input_box = text;
    }

    try {
        if (options.step) {
            window.RadioButton2Click();
            confirm_conditions_dialog(window, options);
            window.Button5Click();
        } else {
            window.choose_option_a();
            std::tie(window.view.bounds.forward_from, window.view.bounds.forward_to) =
                split_bounds(options.forward);
            std::tie(window.view.bounds.reverse_from, window.view.bounds.reverse_to) =
                split_bounds(options.reverse);
            window.BitBtn1Click();
            confirm_conditions_dialog(window, options);
            if (!dialogs.error_shown()) window.BitBtn7Click();
        }
    } catch (const ActionError& error) {
        dialogs.show_message({MessageKind::Error, error.what()});
    }

    for (const auto& file : window.result_files)
        std::cout << file.string() << "\n";
    print_report(options.long_report ? window.reports.long_report : window.reports.short_report);
    return dialogs.error_shown() ? 1 : 0;
}

}  // namespace

void add_design_command(CLI::App& app) {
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
    design->add_option("--format", o->format, "text (tsv and json are planned)")
        ->check(CLI::IsMember({"text"}))
        ->capture_default_str();
    design->add_option("--results-dir", o->results_dir,
                       "where batch runs write their result files (default ~/Cytomarin_Results)");
    design->add_option("--jobs", o->jobs, "batch records designed in parallel")
        ->check(CLI::NonNegativeNumber);
    design->add_flag("--quiet", o->quiet, "no info: lines; ticks \"Do not show notifications\"");
    design->add_flag("--example", o->example, "the built-in example records");
    design->add_option("FILE", o->file,
                       "the sequence or the multi-record text ('-': standard input)");
    design->callback([o] {
        const int status = run_design(*o);
        if (status != 0) throw ExitStatus(status);
    });
}

}  // namespace cytomarin::cli
