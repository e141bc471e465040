#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

// A box's text (single-byte Western European, lines ending CR LF) as a rich-text (RTF)
// document that word processors open: one paragraph per line in an 8-point fixed-width
// font, so the columns of a report stay aligned.
std::string rich_text_document(std::string_view box_text);

}  // namespace cytomarin
