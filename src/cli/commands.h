#pragma once

#include <CLI/CLI.hpp>

namespace cytomarin::cli {

// Each adds its subcommand to the program; the subcommand's callback runs the action
// (when `act`; otherwise only the options are read) and lets an ActionError escape to
// main, which reports it. The callback owns the storage of the options.
void add_tm_command(CLI::App& app, bool act);
void add_convert_command(CLI::App& app, bool act);
void add_structure_commands(CLI::App& app, bool act);
void add_dimer_command(CLI::App& app, bool act);
void add_design_command(CLI::App& app, bool act);
void add_tool_commands(CLI::App& app, bool act);
void add_index_command(CLI::App& app, bool act);
void add_choices_command(CLI::App& app, bool act);
void add_pool_command(CLI::App& app, bool act);

// Ends the program with this status once the action has reported what stopped it.
struct ExitStatus {
    int code;
};

}  // namespace cytomarin::cli
