#include "engine/text/typed_number.h"

#include <gtest/gtest.h>

#include "../test_support.h"

namespace cytomarin {
namespace {

using testing::expect_action_error;

// A box's text means something before it is read: empty and blank boxes differ, and
// a given number is never mistaken for either.
TEST(TypedNumber, ABoxHoldsItsTextAndAGivenNumberHoldsNone) {
    EXPECT_TRUE(TypedInteger().holds(""));
    EXPECT_TRUE(TypedInteger(" ").holds(" "));
    EXPECT_FALSE(TypedInteger(" ").holds(""));
    EXPECT_FALSE(TypedInteger::given(0).holds(""));
    EXPECT_FALSE(TypedInteger::given(7).holds("7"));
    TypedInteger box("12");
    box.clear();
    EXPECT_TRUE(box.holds(""));
}

TEST(TypedNumber, ReadsTypedTextWhenAskedAndGivenNumbersAsThemselves) {
    EXPECT_EQ(TypedInteger(" 200").value(), 200);
    EXPECT_EQ(TypedInteger::given(5'000'000'000).value(), 5'000'000'000);
    EXPECT_EQ(TypedInteger::given(350).text(), "350");
    EXPECT_EQ(TypedInteger("0200").text(), "0200");  // reports echo the box as typed
    EXPECT_DOUBLE_EQ(TypedDecimal("45.5").value(), 45.5);
    EXPECT_EQ(TypedDecimal::given(45).text(), "45");
    // Typed text that is no number stops where it is read, with the box's own words.
    const TypedInteger letters("2OO");
    expect_action_error([&] { (void)letters.value(); }, "'2OO' is not a valid integer value");
    const TypedDecimal comma("45,5");
    expect_action_error([&] { (void)comma.value(); }, "'45,5' is not a valid floating point value");
}

}  // namespace
}  // namespace cytomarin
