#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {

std::string Clean_sequence(std::string_view raw_text) {
    std::string cleaned;
    cleaned.reserve(raw_text.size());
    for (const char c : raw_text) {
        switch (c) {
            case 'A':
            case 'C':
            case 'G':
            case 'T':
                cleaned.push_back(c);
                break;
            case 'a':
            case 'c':
            case 'g':
            case 't':
                cleaned.push_back(static_cast<char>(c - 'a' + 'A'));
                break;
            default:
                break;
        }
    }
    return cleaned;
}

}  // namespace cytomarin
