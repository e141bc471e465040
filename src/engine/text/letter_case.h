#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

// Upper case of the ASCII letters only: every other byte of the single-byte text stays.
inline char upper_letter(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Letters of the single-byte Western European text: the ASCII ones and the others of the
// code page (accented letters, ƒ, ª, µ, º). A character the code page lacks has become "?"
// on the way in and is no letter.
inline bool is_letter(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return true;
    if (b >= 0xC0) return b != 0xD7 && b != 0xF7;  // not the multiplication and division signs
    switch (b) {
        case 0x83:  // ƒ Š Œ Ž š œ ž Ÿ ª µ º
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0x9F:
        case 0xAA:
        case 0xB5:
        case 0xBA:
            return true;
        default:
            return false;
    }
}

inline std::string to_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = upper_letter(c);
    return result;
}

}  // namespace cytomarin
