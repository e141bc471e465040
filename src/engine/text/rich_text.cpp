/*
 * Turns box text into an RTF document: a fixed header, then each byte escaped by append_escaped,
 * then a closing brace. A CR LF pair, a lone CR and a lone LF each become one paragraph mark.
 */
#include "engine/text/rich_text.h"

namespace cytomarin {
namespace {

constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033"
    "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs16 ";

// Backslash and braces are RTF syntax, so they are escaped, and a tab becomes its control word.
void append_escaped(std::string& out, unsigned char c) {
    constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '\\':
        case '{':
        case '}':
            out += '\\';
            out += static_cast<char>(c);
            return;
        case '\t':
            out += "\\tab ";
            return;
        default:
            break;
    }
    // Control bytes and the upper half go as code-page escapes, so the document itself
    // stays plain ASCII whatever the box held.
    if (c < 0x20 || c >= 0x7f) {
        out += "\\'";
        // Two lowercase hex digits of the byte: 0xB4 gives \'b4.
        out += kHex[c >> 4];
        out += kHex[c & 0xf];
        return;
    }
    out += static_cast<char>(c);
}

}  // namespace

std::string rich_text_document(std::string_view box_text) {
    std::string out(kHeader);
    out.reserve(kHeader.size() + box_text.size() + box_text.size() / 8 + 8);
    for (std::size_t i = 0; i < box_text.size(); ++i) {
        const char c = box_text[i];
        // Skips the LF of a CR LF pair so the pair makes one paragraph mark; c still holds CR, so
        // the next test catches it.
        if (c == '\r' && i + 1 < box_text.size() && box_text[i + 1] == '\n') ++i;
        if (c == '\r' || c == '\n') {
            out += "\\par\r\n";
            continue;
        }
        append_escaped(out, static_cast<unsigned char>(c));
    }
    out += "}\r\n";
    return out;
}

}  // namespace cytomarin
