#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/user_message.h"

namespace cytomarin {

inline constexpr std::size_t kLongestPaste = 3000;
inline constexpr std::size_t kShortestPaste = 200;

inline constexpr std::string_view kTooLongMessage =
    "The sequence was too long. It has been shortened from 3' end.";
inline constexpr std::string_view kTooShortMessage =
    "You did not paste any sequence or your sequence is shorter than 200 bp. The sequence must "
    "be longer than 199 bp!!";

struct PasteLengthCheck {
    std::string text;  // the pasted text, cut to its first 3000 characters if longer
    bool too_short = false;
    std::vector<UserMessage> messages;  // in the order they are shown
};

// Checks a pasted text before it is prepared. Both limits count every character
// (digits, blanks and line breaks too), not only bases; a line break in a box is CR LF.
PasteLengthCheck check_paste_length(std::string_view box_text);

}  // namespace cytomarin
