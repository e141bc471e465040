/*
 * Registers the "pool" subcommand and runs it. Panel rows are read from a file or standard input,
 * and a PoolRequest is built from the adapter tails, the pool rules, the limits and the thread
 * count. pool_panel then assigns the pairs to pools while a progress line counts the comparisons.
 * Afterwards an order sheet and the pool report may be written to files; without a report file,
 * the report goes to standard error. The rows with their pool column are printed on standard
 * output. The reaction conditions are checked in the parse callback, before any of this work.
 */
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "cli/choice_options.h"
#include "cli/commands.h"
#include "cli/progress_line.h"
#include "cli/thread_count.h"
#include "engine/action_error.h"
#include "engine/design/design_choices.h"
#include "engine/panel/adapter_tails.h"
#include "front/panel_pools.h"
#include "front/standard_output.h"

namespace cytomarin::cli {
namespace {

struct PoolOptions {
    std::string rows;
    std::optional<std::size_t> pools;
    std::optional<std::size_t> max_pool_size;
    // The distance, dimer ΔG and dimer temperature defaults come from default-constructed
    // PoolRules and StructureConditions, so the help text shows the same values the engine starts
    // from.
    std::size_t min_distance = PoolRules{}.min_distance;
    double max_dimer_dg = PoolRules{}.max_dimer_dg;
    double dimer_temperature = StructureConditions{}.temperature_c;
    ReactionOptions reaction;
    std::string tails = "none";
    std::string order;
    std::string fill{kFillChoices.default_name()};
    std::string report;
    int jobs = 0;
};

// A file written whole, or the action stops with what went wrong.
void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // The stream state is tested after close, so a failure while writing the last buffered bytes
    // also stops the action; strerror(errno) supplies the reason text.
    if (!out) throw ActionError("cannot write '" + path + "': " + std::strerror(errno));
}

front::PanelRows read_rows(const std::string& path) {
    // "-" reads the rows from standard input; a named file is opened in binary mode, and a failure
    // to open it stops the action.
    if (path == "-") return front::read_panel_rows(std::cin, "standard input");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ActionError("cannot read '" + path + "': " + std::strerror(errno));
    return front::read_panel_rows(in, path);
}

void run_pool(const PoolOptions& options) {
    const front::PanelRows rows = read_rows(options.rows);
    const front::PoolRequest request{*read_adapter_tails(options.tails),
                                     {options.min_distance,
                                      options.max_dimer_dg,
                                      {options.reaction.conditions(), options.dimer_temperature}},
                                     {options.pools, options.max_pool_size},
                                     jobs_or_cores(options.jobs)};
    std::optional<ProgressLine> progress;
    const front::PooledPanel pooled =
        front::pool_panel(rows, request, [&](std::size_t compared, std::size_t total) {
            // The progress line is created on the first callback, the first point at which the
            // total number of comparisons is known.
            if (!progress) progress.emplace(stderr, total, "comparisons");
            progress->update(compared);
        });
    progress.reset();  // the line ends before anything else is written
    if (!options.order.empty()) {
        write_file(options.order, front::pooled_order_sheet(rows, pooled.assignment, request.tails,
                                                            *kFillChoices.find(options.fill)));
    }
    if (!options.report.empty()) {
        write_file(options.report, pooled.report);
        // The warning about unplaced pairs is printed only when the report goes to a file; without
        // --report the whole report goes to standard error instead.
        if (const std::size_t left = pooled.assignment.unplaced().size(); left > 0) {
            std::cerr << "warning: no pool could take " << left << (left == 1 ? " pair" : " pairs")
                      << " under the limits; their rows have no pool (see '" << options.report
                      << "')\n";
        }
    } else {
        std::cerr << pooled.report;
    }
    // Standard output receives only the pooled rows, after all files and messages have been
    // written, and is then flushed explicitly.
    std::cout << front::pooled_rows(rows, pooled.assignment);
    front::flush_standard_output();
}

}  // namespace

void add_pool_command(CLI::App& app, bool act) {
    // The options live in a shared_ptr because the callback captures them and reads them after
    // this function returns.
    auto o = std::make_shared<PoolOptions>();
    auto* pool = app.add_subcommand(
        "pool",
        "Assign a panel's pairs to pools: no overlapping or close amplicons and no stable "
        "3'-end dimer in a pool; prints the rows with a pool column");
    pool->add_option("ROWS", o->rows,
                     "the rows of 'design --format tsv' in genome mode ('-': standard input)")
        ->required();
    pool->add_option("--pools", o->pools, "at most this many pools")->check(CLI::PositiveNumber);
    pool->add_option("--max-pool-size", o->max_pool_size, "at most this many pairs a pool")
        ->check(CLI::PositiveNumber);
    pool->add_option("--min-distance", o->min_distance, "bases between the amplicons of one pool")
        ->capture_default_str();
    pool->add_option("--max-dimer-dg", o->max_dimer_dg,
                     "the most stable 3'-end dimer allowed between oligos of different pairs "
                     "in one pool (kcal/mol)")
        ->capture_default_str();
    pool->add_option("--dimer-temperature", o->dimer_temperature,
                     "the temperature of the dimers' dG (degrees Celsius)")
        ->capture_default_str();
    add_reaction_options(*pool, o->reaction);
    add_tails_option(*pool, o->tails);
    pool->add_option("--order", o->order,
                     "write a plate order sheet (CSV) of the pooled oligos to this file");
    add_fill_option(*pool, o->fill);
    pool->add_option("--report", o->report,
                     "write the pool report to this file (default: standard error)");
    pool->add_option("--jobs", o->jobs, "threads judging dimers (default: the number of cores)")
        ->check(CLI::PositiveNumber);
    pool->callback([o, act] {
        // The reaction conditions are validated even when act is false, so a bad combination fails
        // as a parse error before any input is read.
        const std::string fault = conditions_fault(o->reaction.conditions());
        if (!fault.empty()) throw CLI::ValidationError(fault);
        if (!act) return;
        run_pool(*o);
    });
}

}  // namespace cytomarin::cli
