// The tool windows' subcommands: each prints what its window would show.
#include <functional>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/input_text.h"
#include "engine/action_error.h"
#include "engine/text/code_page.h"
#include "engine/thermo/end_stability.h"
#include "engine/tools/base_composition.h"
#include "engine/tools/oligo_text.h"
#include "engine/tools/sequence_tools.h"

namespace cytomarin::cli {
namespace {

// Box text (single-byte, CR LF) as standard output takes it.
void print_line(std::string_view box_text) {
    std::cout << cp1252_to_utf8(with_lf_line_breaks(box_text)) << "\n";
}

// A file's text as a person would paste it into a tool window: single-byte, and without
// the line break that ends a file. `box_breaks` keeps line breaks as a box counts them
// (CR LF); otherwise they stay single, as a terminal writes them.
std::string pasted_text(const std::string& file, bool box_breaks) {
    std::string text = utf8_to_cp1252(with_crlf_line_breaks(read_input_text(file)));
    if (!box_breaks) {
        text = with_lf_line_breaks(text);
        if (text.ends_with('\n')) text.pop_back();
    }
    return text;
}

struct TextOptions {
    std::string argument;  // an oligo, a query or a text
    std::string file;
};

void run_ends(const TextOptions& o) {
    const auto ends = end_stability(oligo_of(o.argument));
    if (!ends) throw ActionError(std::string(kEndTooShortMessage));
    for (const auto& line : ends->lines())
        print_line(line);
}

void run_find(const TextOptions& o) {
    const auto found = find_first(pasted_text(o.file, false), utf8_to_cp1252(o.argument));
    if (!found) throw ActionError(std::string(kNotFoundMessage));
    std::cout << found->start + 1 << " " << found->start + found->length << "\n";
}

void run_bases(const TextOptions& o) {
    const std::string text = pasted_text(o.file, true);
    const auto lines = base_count_lines(text);
    if (!lines) throw ActionError(std::string(kNoBasesMessage));
    for (const std::string* line :
         {&lines->a, &lines->c, &lines->t, &lines->g, &lines->g_ratio, &lines->c_ratio,
          &lines->cg_ratio, &lines->cg_per_40, &lines->chg_ratio})
        std::cout << *line << "\n";
}

template <typename Options>
void add_action(CLI::App* command, std::shared_ptr<Options> options, bool act,
                void (*run)(const Options&)) {
    command->callback([options, act, run] {
        if (act) run(*options);
    });
}

void add_file_argument(CLI::App* command, TextOptions& options) {
    command->add_option("FILE", options.file, "text file ('-' or none: standard input)");
}

// revcomp, reverse, complement, acgt: one transformation of a whole text. The tools that
// keep only A, C, G and T say on standard error how many other letters they left out.
enum class LeftOut { Kept, Told };
void add_text_tool(CLI::App& app, bool act, const char* name, const char* description,
                   std::string (*tool)(std::string_view), LeftOut left_out = LeftOut::Kept) {
    auto options = std::make_shared<TextOptions>();
    auto* command = app.add_subcommand(name, description);
    add_file_argument(command, *options);
    command->callback([options, act, tool, left_out] {
        if (!act) return;
        const std::string text = pasted_text(options->file, false);
        print_line(tool(text));
        const std::string note = left_out_note(text);
        if (left_out == LeftOut::Told && !note.empty()) std::cerr << "warning: " << note << "\n";
    });
}

}  // namespace

void add_tool_commands(CLI::App& app, bool act) {
    auto ends = std::make_shared<TextOptions>();
    auto* ends_command = app.add_subcommand(
        "ends", "Free energy of a primer's first and last six letters, and the 3' verdict");
    ends_command->add_option("OLIGO", ends->argument, "primer, 5' to 3'")->required();
    add_action(ends_command, ends, act, run_ends);

    add_text_tool(app, act, "revcomp", "Reverse complement of the A, C, G and T of a text",
                  reverse_complement_of_bases, LeftOut::Told);
    add_text_tool(app, act, "reverse", "A text backwards, upper-cased, every character kept",
                  just_reverse);
    add_text_tool(app, act, "complement", "A text upper-cased with A-T and C-G swapped",
                  just_complement);
    add_text_tool(app, act, "acgt", "Only the A, C, G and T of a text", acgt_only, LeftOut::Told);

    auto find = std::make_shared<TextOptions>();
    auto* find_command = app.add_subcommand(
        "find", "FROM TO (1-based, inclusive) of the first occurrence of QUERY in a text");
    find_command->add_option("QUERY", find->argument, "the sequence looked for")->required();
    add_file_argument(find_command, *find);
    add_action(find_command, find, act, run_find);

    auto gc = std::make_shared<TextOptions>();
    auto* gc_command = app.add_subcommand("gc", "CG content of a text in percent of its bases");
    gc_command->add_option("TEXT", gc->argument, "the sequence")->required();
    gc_command->callback([gc, act] {
        if (act) print_line(gc_content_line(utf8_to_cp1252(gc->argument)));
    });

    auto bases = std::make_shared<TextOptions>();
    auto* bases_command = app.add_subcommand(
        "bases", "Counts of A, C, T, G, their G and C ratios, the CG and the CHG ratio");
    add_file_argument(bases_command, *bases);
    add_action(bases_command, bases, act, run_bases);
}

}  // namespace cytomarin::cli
