/*
 * Cuts a pasted text to its first kLongestPaste characters, then warns when what remains is below
 * kShortestPaste, collecting the messages in the order they are shown.
 */
#include "engine/setup/paste_length_check.h"

namespace cytomarin {

PasteLengthCheck check_paste_length(std::string_view box_text) {
    PasteLengthCheck result;
    if (box_text.size() > kLongestPaste) {
        // The 3' end goes: the sequence is written 5' to 3'.
        box_text = box_text.substr(0, kLongestPaste);
        result.messages.push_back({MessageKind::Plain, std::string(kTooLongMessage)});
    }
    // Tested on the text after the cut, so an empty paste gets only the short warning.
    if (box_text.size() < kShortestPaste) {
        result.too_short = true;
        result.messages.push_back({MessageKind::Warning, std::string(kTooShortMessage)});
    }
    result.text = std::string(box_text);
    return result;
}

}  // namespace cytomarin
