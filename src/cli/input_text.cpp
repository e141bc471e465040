/*
 * Reads a whole text from standard input when the path is empty or "-", and from the named file
 * otherwise.
 */
#include "cli/input_text.h"

#include <cstdio>

#include "engine/text/text_file.h"
#include "engine/text/text_source.h"

namespace cytomarin::cli {

std::string read_input_text(const std::string& path) {
    if (path.empty() || path == "-") {
        FileSource input(stdin, "standard input");
        return read_all(input);
    }
    return read_text_file(path);
}

}  // namespace cytomarin::cli
