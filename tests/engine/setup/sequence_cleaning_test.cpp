#include "engine/setup/sequence_cleaning.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

TEST(CleanSequence, KeepsOnlyTheFourBasesUpperCased) {
    struct Case {
        const char* raw;
        const char* cleaned;
    };
    const Case cases[] = {
        {"12 acgtac gtacgt 34", "ACGTACGTACGT"},
        {"ACGT\r\nacgt\r\n", "ACGTACGT"},
        {"NNRYSWKMUBDHV", ""},
        {">header 1\r\nGATC", "AGATC"},  // the A of "header" is a base like any other
        {"", ""},
        {"\xC4\xE9g", "G"},  // accented letters are no bases
    };
    for (const auto& c : cases)
        EXPECT_EQ(Clean_sequence(c.raw), c.cleaned) << c.raw;
}

}  // namespace
}  // namespace cytomarin
