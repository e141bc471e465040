/*
 * Writes user messages to a stream as single prefixed lines, converting their text from code page
 * 1252 to UTF-8.
 */
#include "cli/message_lines.h"

#include <algorithm>
#include <ostream>

#include "engine/text/code_page.h"

namespace cytomarin::cli {
namespace {

// One line of UTF-8: the box's line breaks become spaces.
std::string one_line(const std::string& text) {
    std::string line = cp1252_to_utf8(with_lf_line_breaks(text));
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

}  // namespace

void MessageLines::show_message(const UserMessage& message) {
    switch (message.kind) {
        case MessageKind::Error:
            out_ << "error: ";
            break;
        case MessageKind::Warning:
            out_ << "warning: ";
            break;
        case MessageKind::Plain:
        case MessageKind::Information:
            // Plain and Information messages share the "info: " prefix, and quiet drops both
            // kinds.
            if (quiet_) return;
            out_ << "info: ";
            break;
    }
    out_ << one_line(message.text) << "\n" << std::flush;
}

}  // namespace cytomarin::cli
