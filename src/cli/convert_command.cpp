/*
 * Adds the convert subcommand, which reads a sequence from a file or standard input, prepares it
 * with the chosen bisulfite variant and prints the cleaned, modified and converted sequences on
 * three lines. The options sit in a shared object that CLI11 fills while parsing and that the
 * callback reads afterwards.
 */
#include <iostream>
#include <string>

#include "cli/choice_options.h"
#include "cli/commands.h"
#include "cli/input_text.h"
#include "engine/design/design_choices.h"
#include "engine/setup/bisulfite_conversion.h"

namespace cytomarin::cli {
namespace {

struct ConvertOptions {
    std::string variant = "plant-selective";
    std::string file;
};

void run_convert(const ConvertOptions& options) {
    const std::string raw = read_input_text(options.file);
    // As pasted into a design window: the passes count every character of the raw text.
    const PreparedSequences s =
        prepare_sequences(raw, *kVariantChoices.find(options.variant), raw.size());
    std::cout << s.cleaned_sequence << "\n"
              << s.modified_sequence << "\n"
              << s.converted_sequence << "\n";
}

}  // namespace

void add_convert_command(CLI::App& app, bool act) {
    // Shared because the callback runs after this function has returned and must keep the fields
    // CLI11 wrote into alive.
    auto options = std::make_shared<ConvertOptions>();
    auto* convert = app.add_subcommand(
        "convert",
        "Clean a sequence and convert it as bisulfite would: prints the cleaned, "
        "the bisulfite-modified and the fully converted sequence");
    add_choice(*convert, "--variant", options->variant, kVariantChoices,
               listed(kVariantChoices.names()));
    convert->add_option("FILE", options->file,
                        "text file with the sequence ('-' or none: "
                        "standard input)");
    convert->callback([options, act] {
        if (!act) return;
        run_convert(*options);
    });
}

}  // namespace cytomarin::cli
