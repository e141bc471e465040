#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

// The engine's texts are single-byte Western European (Windows-1252): the accent of
// "filter´s" is the byte 0xB4. These convert at the edges of the program.
std::string cp1252_to_utf8(std::string_view text);

// Characters without a single-byte form become '?' and a byte-order mark goes; bytes that
// are no valid UTF-8 are taken as Windows-1252 already, so no text is lost.
std::string utf8_to_cp1252(std::string_view text);

// Every line break (CR LF, LF or a lone CR) as CR LF, the form a text box holds.
std::string with_crlf_line_breaks(std::string_view text);

// Every CR LF as LF, for standard output.
std::string with_lf_line_breaks(std::string_view text);

}  // namespace cytomarin
