/*
 * Registers the hairpin, pairing, align and dotplot subcommands and prints their results on
 * standard output. Each command keeps its options in a shared struct captured by its parse
 * callback, which returns without running when act is false. Hairpin chooses one of three
 * analyses: the thermodynamic one with --thermo, the hairpin tool's counting with --tool, or the
 * 3'-end hairpin counts otherwise. The reaction and output options are refused without --thermo.
 * The three pairing tools read two oligos checked by oligo_of and print a result line followed by
 * a grid or a drawing.
 */
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/thermo_structures.h"
#include "engine/action_error.h"
#include "engine/structure/align_grid.h"
#include "engine/structure/dot_plot.h"
#include "engine/structure/hairpin_3end.h"
#include "engine/structure/hairpin_tool.h"
#include "engine/structure/primer_dot_plot.h"
#include "engine/tools/oligo_text.h"

namespace cytomarin::cli {
namespace {

// The comparison matrix of the pairing score holds 100 letters in all.
constexpr std::size_t kLongestPairingInput = 100;

struct HairpinOptions {
    std::string oligo;
    bool tool = false;
    bool thermo = false;
    ThermoStructureOptions structure;
};

struct PairOptions {
    std::string first;
    std::string second;
};

// A tool-window cell is a letter, a mark or a column number of up to two digits.
constexpr std::size_t kToolCellWidth = 3;

// --thermo is tested first, so it takes precedence over --tool and skips the length check below.
void run_hairpin(const HairpinOptions& options) {
    if (options.thermo) {
        run_thermo_hairpin(options.oligo, options.structure);
        return;
    }
    const std::string oligo = oligo_of(options.oligo);
    if (oligo.size() < kHairpinToolShortestInput) {
        throw ActionError(std::string(kHairpinToolTooShortMessage));
    }
    if (options.tool) {
        const HairpinToolResult r = hairpin_tool_analysis(oligo);
        std::cout << r.count_5n << " " << r.count_4n << " " << r.count_3n << "\n";
        for (const auto& row : r.grid) {
            std::string line;
            for (const auto& cell : row)
                line += cell + std::string(kToolCellWidth - cell.size(), ' ');
            std::cout << line << "\n";
        }
        return;
    }
    // Without --tool, the 3'-end hairpin analysis prints its three counts and then its grid rows
    // unchanged.
    const THairpinResult r = Hairpin_3end(oligo);
    std::cout << r.counts.hairpin_5n << " " << r.counts.hairpin_4n << " " << r.counts.hairpin_3n
              << "\n";
    for (const auto& row : r.hairpin_grid)
        std::cout << row << "\n";
}

// The two oligos of a pairing tool, each refused unless it is nucleotide codes.
struct OligoPair {
    std::string first;
    std::string second;
};
// Both oligos are converted before any check, and each of the three pairing tools starts from this
// result.
OligoPair oligos_of(const PairOptions& options) {
    return {oligo_of(options.first), oligo_of(options.second)};
}

void run_pairing(const PairOptions& options) {
    const OligoPair o = oligos_of(options);
    // The limit applies to both oligos together: 60 and 41 letters (101) are refused, while 60 and
    // 40 letters pass.
    if (o.first.size() + o.second.size() > kLongestPairingInput) {
        throw ActionError("The two sequences may hold at most 100 letters together.");
    }
    const TDotPlotResult r = dot_plot(o.first, o.second);
    std::cout << r.pairing.max_points << " " << r.pairing.best_points << " "
              << r.pairing.pairing_ratio << "\n";
    // With no best alignment, the dot message is printed in place of the grid; otherwise only the
    // first of the best alignments is printed.
    if (r.best_alignment_grid.empty()) {
        std::cout << r.dot_message << "\n";
        return;
    }
    for (const auto& row : r.best_alignment_grid.front())
        std::cout << row << "\n";
}

void run_align(const PairOptions& options) {
    const OligoPair o = oligos_of(options);
    for (const auto& row : Align_grid(o.first, o.second))
        std::cout << row << "\n";
}

void run_dotplot(const PairOptions& options) {
    const OligoPair o = oligos_of(options);
    const PrimerDotPlot r = primer_dot_plot(o.first, o.second);
    // A pair that does not anneal prints only an information line on standard error and nothing on
    // standard output.
    if (!r.annealing()) {
        std::cerr << "info: " << kNotAnnealingMessage << "\n";
        return;
    }
    std::cout << r.result_line << "\n";
    // The drawing down to its last register.
    std::size_t rows = r.drawing.size();
    // Trailing rows made only of spaces are dropped, while blank rows inside the drawing are kept.
    while (rows > 0 && r.drawing[rows - 1].find_first_not_of(' ') == std::string::npos)
        --rows;
    for (std::size_t i = 0; i < rows; ++i)
        std::cout << r.drawing[i] << "\n";
}

// Both sequences are required positional arguments, S1 then S2, shared by pairing, align and
// dotplot.
void add_pair_arguments(CLI::App* command, PairOptions& options) {
    command->add_option("S1", options.first, "first sequence")->required();
    command->add_option("S2", options.second, "second sequence")->required();
}

}  // namespace

void add_structure_commands(CLI::App& app, bool act) {
    auto hairpin_options = std::make_shared<HairpinOptions>();
    auto* hairpin = app.add_subcommand(
        "hairpin", "3'-end hairpins: the counts of the 5-, 4- and 3-letter folds, then the folds");
    hairpin->add_option("OLIGO", hairpin_options->oligo, "oligonucleotide, 5' to 3'")->required();
    hairpin->add_flag("--tool", hairpin_options->tool,
                      "count as the Hairpins window does (every complementary pair of a fold)");
    hairpin->add_flag("--thermo", hairpin_options->thermo,
                      "the most stable hairpin by nearest-neighbour thermodynamics: ΔG (kcal/mol) "
                      "and Tm (°C), then the oligo over its pairs");
    add_thermo_structure_options(*hairpin, hairpin_options->structure);
    // hairpin is captured so the callback can ask how often --temperature and --format appeared.
    hairpin->callback([hairpin_options, hairpin, act] {
        // An explicitly passed --temperature or --format counts as given even at its default
        // value, because the test counts appearances rather than comparing values.
        const bool reaction_given = hairpin_options->structure.reaction.any_given() ||
                                    hairpin->count("--temperature") > 0 ||
                                    hairpin->count("--format") > 0;
        if (reaction_given && !hairpin_options->thermo)
            throw CLI::ValidationError(
                "--monovalent, --magnesium, --dntp, --oligo, --salt-correction, --temperature "
                "and --format need --thermo");
        // The check runs even when act is false, so misuse is reported during parsing.
        if (!act) return;
        run_hairpin(*hairpin_options);
    });

    auto pairing_options = std::make_shared<PairOptions>();
    auto* pairing = app.add_subcommand(
        "pairing",
        "Pairing score: max points, best points and pairing ratio, then the best "
        "alignment (pass S2 backwards to test antiparallel pairing)");
    add_pair_arguments(pairing, *pairing_options);
    pairing->callback([pairing_options, act] {
        if (!act) return;
        run_pairing(*pairing_options);
    });

    auto align_options = std::make_shared<PairOptions>();
    auto* align =
        app.add_subcommand("align",
                           "Two sequences side by side from their first letters, complementary "
                           "positions marked");
    add_pair_arguments(align, *align_options);
    align->callback([align_options, act] {
        if (!act) return;
        run_align(*align_options);
    });

    auto dotplot_options = std::make_shared<PairOptions>();
    auto* dotplot_command = app.add_subcommand(
        "dotplot",
        "Dot-plot window: the best register's start and points, then the best registers "
        "drawn (S2 is read backwards)");
    add_pair_arguments(dotplot_command, *dotplot_options);
    dotplot_command->callback([dotplot_options, act] {
        if (!act) return;
        run_dotplot(*dotplot_options);
    });
}

}  // namespace cytomarin::cli
