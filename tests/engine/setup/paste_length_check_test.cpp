/*
 * Checks check_paste_length, which counts every character of the pasted text, keeps at most the
 * first 3000, marks texts under 200 as too short, and attaches one message in each of those two
 * cases.
 */
#include "engine/setup/paste_length_check.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

TEST(PasteLengthCheck, CountsEveryCharacterAndCutsThe3PrimeEnd) {
    struct Case {
        std::size_t length;
        std::size_t kept;
        bool too_short;
        std::vector<MessageKind> messages;
    };
    // 3001 characters lose the last one and get a Plain message; exactly 3000 and 200 pass with no
    // message; 199 and 0 keep their text but are too short and get a Warning.
    const Case cases[] = {
        {3001, 3000, false, {MessageKind::Plain}}, {3000, 3000, false, {}},
        {5000, 3000, false, {MessageKind::Plain}}, {200, 200, false, {}},
        {199, 199, true, {MessageKind::Warning}},  {0, 0, true, {MessageKind::Warning}},
    };
    for (const auto& c : cases) {
        // Line breaks and digits count like bases.
        std::string text;
        for (std::size_t i = 0; i < c.length; ++i)
            text.push_back("ACG\r\n1"[i % 6]);
        const PasteLengthCheck r = check_paste_length(text);
        EXPECT_EQ(r.text, text.substr(0, c.kept)) << c.length;
        EXPECT_EQ(r.too_short, c.too_short) << c.length;
        ASSERT_EQ(r.messages.size(), c.messages.size()) << c.length;
        for (std::size_t i = 0; i < r.messages.size(); ++i) {
            EXPECT_EQ(r.messages[i].kind, c.messages[i]);
            EXPECT_EQ(r.messages[i].text,
                      c.messages[i] == MessageKind::Plain ? kTooLongMessage : kTooShortMessage);
        }
    }
    // The wording of both messages is pinned exactly.
    EXPECT_EQ(kTooLongMessage, "The sequence was too long. It has been shortened from 3' end.");
    EXPECT_EQ(kTooShortMessage,
              "You did not paste any sequence or your sequence is shorter than 200 bp. The "
              "sequence must be longer than 199 bp!!");
}

}  // namespace
}  // namespace cytomarin
