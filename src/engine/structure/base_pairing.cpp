/*
 * Only ASCII a to z change; every other character is copied unchanged.
 */
#include "engine/structure/base_pairing.h"

namespace cytomarin {

std::string to_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

}  // namespace cytomarin
