/*
 * Registers the "index" subcommand and runs it. Parsing fills a shared IndexOptions, and the
 * callback hands it to run_index only when act is set. run_index asks prepare_converted_genome to
 * build the folder, passing a progress callback that writes to standard error only on a terminal,
 * then prints the folder's path on standard output.
 */
#include <unistd.h>

#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/thread_count.h"
#include "genome/converted_genome.h"

namespace cytomarin::cli {
namespace {

struct IndexOptions {
    std::string reference;
    std::string out;
    int jobs = 0;
};

void run_index(const IndexOptions& options) {
    // Progress is for a person watching; scripts get the folder alone.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    const auto progress = [terminal](const std::string& step) {
        if (terminal) std::cerr << "index: " << step << std::endl;
    };
    const bool built = prepare_converted_genome(options.reference, options.out,
                                                jobs_or_cores(options.jobs), progress);
    // A false result from prepare_converted_genome is reported as the folder already holding this
    // reference; in either case the path is printed.
    if (!built) progress("the folder already holds this reference's converted genome");
    std::cout << options.out << "\n";
}

}  // namespace

void add_index_command(CLI::App& app, bool act) {
    // The options sit in a shared_ptr because the callback, which outlives this function, reads
    // them after parsing.
    auto o = std::make_shared<IndexOptions>();
    auto* index = app.add_subcommand(
        "index",
        "Prepare a reference for specificity checks: its converted top and bottom strands, "
        "indexed for the aligner, once per reference");
    index->add_option("REF", o->reference, "the reference FASTA, plain or bgzip-compressed")
        ->required();
    index->add_option("--out", o->out, "the folder to prepare (reused when it is up to date)")
        ->required();
    index->add_option("--jobs", o->jobs, "threads of the aligner's index builder")
        ->check(CLI::PositiveNumber);
    index->callback([o, act] {
        if (act) run_index(*o);
    });
}

}  // namespace cytomarin::cli
