#include "engine/text/count_by_removal.h"

namespace cytomarin {

// Deleting the leftmost occurrence and searching again from the start finds next the
// occurrence that ends first at or after the gap (one wholly before the gap would have
// been leftmost already). A single left-to-right pass that drops a match as soon as it
// completes therefore removes exactly the same occurrences, in linear time.
int count_by_removal(std::string& working_copy, std::string_view pattern) {
    if (pattern.empty()) return 0;
    const std::size_t n = pattern.size();
    const char last = pattern.back();
    char* const text = working_copy.data();
    std::size_t kept = 0;
    int count = 0;
    for (std::size_t read = 0; read < working_copy.size(); ++read) {
        const char c = text[read];
        text[kept++] = c;
        // Patterns are a few letters long: a plain loop beats a library call here.
        if (c != last || kept < n) continue;
        std::size_t i = 1;
        while (i < n && text[kept - 1 - i] == pattern[n - 1 - i])
            ++i;
        if (i == n) {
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
