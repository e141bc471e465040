/*
 * Turns a box's text into an oligo through oligo_of; a refusal becomes an error message and an
 * empty result instead of an exception.
 */
#include "session/tool_window.h"

#include "engine/tools/oligo_text.h"

namespace cytomarin {

std::optional<std::string> read_oligo(Dialogs& dialogs, std::string_view text) {
    try {
        return oligo_of(text);
    } catch (const ActionError& refusal) {
        dialogs.show_message({MessageKind::Error, refusal.what()});
        return std::nullopt;
    }
}

}  // namespace cytomarin
