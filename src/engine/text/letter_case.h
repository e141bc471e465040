#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

// Upper case of the ASCII letters only: every other byte of the single-byte text stays.
inline char upper_letter(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string to_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = upper_letter(c);
    return result;
}

}  // namespace cytomarin
