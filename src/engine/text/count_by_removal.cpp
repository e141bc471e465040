#include "engine/text/count_by_removal.h"

namespace cytomarin {

// Deleting the leftmost occurrence and searching again from the start finds next the
// occurrence that ends first at or after the gap (one wholly before the gap would have
// been leftmost already). A single left-to-right pass that drops a match as soon as it
// completes therefore removes exactly the same occurrences, in linear time.
int count_by_removal(std::string& working_copy, std::string_view pattern) {
    if (pattern.empty()) return 0;
    const std::size_t n = pattern.size();
    std::size_t kept = 0;
    int count = 0;
    for (const char c : working_copy) {
        working_copy[kept++] = c;
        if (kept >= n && std::string_view(working_copy).substr(kept - n, n) == pattern) {
            kept -= n;
            ++count;
        }
    }
    working_copy.resize(kept);
    return count;
}

int count_by_removal(std::string_view text, std::string_view pattern) {
    std::string copy(text);
    return count_by_removal(copy, pattern);
}

}  // namespace cytomarin
