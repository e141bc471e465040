#include "cli/app.h"

#include <iostream>

#include "cli/commands.h"
#include "engine/action_error.h"
#include "front/standard_output.h"

namespace cytomarin::cli {

using front::flush_standard_output;
using front::StandardOutput;

void build_app(CLI::App& app, bool act) {
    app.set_version_flag("--version", "cytomarin-cli " CYTOMARIN_VERSION);
    app.require_subcommand(1);
    add_tm_command(app, act);
    add_convert_command(app, act);
    add_structure_commands(app, act);
    add_dimer_command(app, act);
    add_design_command(app, act);
    add_index_command(app, act);
    add_tool_commands(app, act);
    add_choices_command(app, act);
    add_pool_command(app, act);
}

// Exit status: 0 when the action ran to its end, 1 when an error stopped it, 2 for a
// usage error.
int run_app(int argc, char** argv) {
    StandardOutput output;
    CLI::App app{"Cytomarin designs PCR primers for bisulfite sequencing.", "cytomarin-cli"};
    build_app(app);
    try {
        app.parse(argc, argv);
        // Everything an action wrote reached its destination, or the action failed.
        flush_standard_output();
    } catch (const CLI::Success& e) {
        // --help, --version: their text is the output, so it must arrive too.
        const int status = app.exit(e);
        try {
            flush_standard_output();
        } catch (const ActionError& error) {
            std::cerr << "error: " << error.what() << "\n";
            return 1;
        }
        return status;
    } catch (const CLI::ParseError& e) {
        std::cout.flush();
        std::cerr << "error: " << e.what() << "\n"
                  << "Run '" << argv[0] << " --help' for more information.\n";
        return 2;
    } catch (const ExitStatus& e) {
        return e.code;
    } catch (const std::exception& e) {
        // An action's error, or anything else that stopped it.
        std::cout.flush();
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace cytomarin::cli
