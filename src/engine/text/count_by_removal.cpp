#include "engine/text/count_by_removal.h"

#include <algorithm>

namespace cytomarin {
namespace {

// Deleting the leftmost occurrence and searching again from the start finds next the
// occurrence that ends first at or after the gap (one wholly before the gap would have
// been leftmost already). A single left-to-right pass that drops a match as soon as it
// completes therefore removes exactly the same occurrences, in linear time.
int remove_all(char* text, std::size_t& size, std::string_view pattern) {
    if (pattern.empty()) return 0;
    const std::size_t n = pattern.size();
    const char last = pattern.back();
    std::size_t kept = 0;
    int count = 0;
    for (std::size_t read = 0; read < size; ++read) {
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
    size = kept;
    return count;
}

}  // namespace

int count_by_removal(std::string& working_copy, std::string_view pattern) {
    std::size_t size = working_copy.size();
    const int count = remove_all(working_copy.data(), size, pattern);
    working_copy.resize(size);
    return count;
}

int count_by_removal(std::string_view text, std::string_view pattern) {
    WorkingCopy copy(text);
    return copy.remove_all(pattern);
}

WorkingCopy::WorkingCopy(std::string_view text) : size_(text.size()) {
    if (text.size() <= local_.size()) {
        data_ = local_.data();
    } else {
        heap_.assign(text);
        data_ = heap_.data();
    }
    std::copy(text.begin(), text.end(), data_);
}

int WorkingCopy::remove_all(std::string_view pattern) {
    return cytomarin::remove_all(data_, size_, pattern);
}

}  // namespace cytomarin
