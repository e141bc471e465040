#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "engine/action_error.h"

// Exit status: 0 when the action ran to its end, 1 when an error stopped it, 2 for a
// usage error.
int main(int argc, char** argv) {
    CLI::App app{"Cytomarin designs PCR primers for bisulfite sequencing.", "cytomarin-cli"};
    app.set_version_flag("--version", "cytomarin-cli " CYTOMARIN_VERSION);
    app.require_subcommand(1);
    cytomarin::cli::add_tm_command(app);
    cytomarin::cli::add_convert_command(app);
    cytomarin::cli::add_structure_commands(app);
    cytomarin::cli::add_design_command(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);  // --help, --version
    } catch (const CLI::ParseError& e) {
        std::cout.flush();
        std::cerr << "error: " << e.what() << "\n"
                  << "Run '" << argv[0] << " --help' for more information.\n";
        return 2;
    } catch (const cytomarin::cli::ExitStatus& e) {
        return e.code;
    } catch (const cytomarin::ActionError& e) {
        std::cout.flush();
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
