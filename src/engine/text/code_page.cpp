/*
 * Converts text between single-byte Windows-1252 and UTF-8, and rewrites line breaks. Going to
 * UTF-8, each byte becomes a code point through code_point_of and is encoded by append_utf8. Going
 * back, decode reads one UTF-8 sequence at a time and byte_of maps its code point to a byte. A
 * byte that starts no valid sequence is copied unchanged. The two line-break helpers work on bytes
 * alone and need nothing else here.
 */
#include "engine/text/code_page.h"

#include <array>
#include <cstdint>

namespace cytomarin {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page leaves a byte undefined
// (such a byte is kept as the control character of the same number).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Below 0x80 and from 0xA0 up, a byte equals its code point, so only 0x80 to 0x9F consult the
// table. A zero slot falls through and returns the byte value itself.
char32_t code_point_of(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

// Only the one-, two- and three-byte forms are written, which covers every value code_point_of
// returns. Example: 0xE9 gives 0xC0|3 and 0x80|0x29, the bytes C3 A9.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Reverses code_point_of: the byte for a table hit is 0x80 plus its index. Zero slots never match,
// because c == 0 already returns at the first test.
char byte_of(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// The length of the UTF-8 sequence starting at `at` and its code point, or 0 when the
// bytes there are no valid sequence.
std::size_t decode(std::string_view text, std::size_t at, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // Continuation bytes (0x80 to 0xBF), plus 0xC0 and 0xC1 (which could only start overlong
    // forms), get length 0 and count as invalid.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // A lead above 0xF4 would exceed 0x10FFFF, and a sequence cut off by the end of the text is
    // invalid.
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
    // Keeps the lead byte's payload bits: mask 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Rejects overlong forms, e.g. E0 80 80 decodes to 0, below 0x800. Surrogate code points are
    // rejected too.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string cp1252_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text)
        append_utf8(out, code_point_of(static_cast<unsigned char>(ch)));
    return out;
}

std::string utf8_to_cp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t c = 0;
        // ASCII bytes skip decode. A length of 0 means no valid sequence, so the byte is taken as
        // Windows-1252 already.
        const std::size_t length = byte < 0x80 ? 0 : decode(text, i, c);
        if (length == 0) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        // A byte-order mark (or zero-width no-break space) is no character of the text.
        if (c != 0xFEFF) out.push_back(byte_of(c));
        i += length;
    }
    return out;
}

// A CR followed by LF is consumed as one break, and a lone CR or LF also becomes CR LF: "a\rb\n"
// gives "a\r\nb\r\n".
std::string with_crlf_line_breaks(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string with_lf_line_breaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace cytomarin
