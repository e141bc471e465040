#pragma once

// Declared only: main() needs none of the parser, which takes long to compile.
namespace CLI {
class App;
}

namespace cytomarin::cli {

// The whole command line: every subcommand with its options and, when `act`, its action.
void build_app(CLI::App& app, bool act = true);

// Runs the command line; returns the exit status (0 done, 1 stopped by an error, 2 usage).
int run_app(int argc, char** argv);

}  // namespace cytomarin::cli
