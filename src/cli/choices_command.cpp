/*
 * Adds the choices subcommand; when act is set, it prints every design choice as JSON indented by
 * two spaces, then flushes standard output.
 */
#include <iostream>

#include "cli/commands.h"
#include "front/choices_json.h"
#include "front/standard_output.h"

namespace cytomarin::cli {

void add_choices_command(CLI::App& app, bool act) {
    auto* choices = app.add_subcommand(
        "choices", "Print every design choice, its values or bounds and its default, as JSON");
    choices->callback([act] {
        if (!act) return;
        std::cout << front::choices_json().dump(2) << "\n";
        front::flush_standard_output();
    });
}

}  // namespace cytomarin::cli
