/*
 * Program entry: hands the arguments to run_app and returns its exit status.
 */
#include "cli/app.h"

int main(int argc, char** argv) {
    return cytomarin::cli::run_app(argc, argv);
}
