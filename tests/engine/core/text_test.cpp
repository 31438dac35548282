/*
 * Tests the conversions between text and numbers, the filling of numbered placeholders, the change
 * between UTF-8 and UTF-16, and values of any type. Bad numbers give no value, bad formats throw,
 * and broken text is repaired with replacement characters.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/value.h"

namespace tamberlode {
namespace {

TEST(TextNumbers, OnlyAWholeWellFormedNumberParses) {
    EXPECT_EQ(TryParseInt(" +12\n"), 12);
    EXPECT_EQ(TryParseInt("-2147483648"), INT32_MIN);
    for (const char* bad : {"", "2147483648", "1.0", "1 2", "+-1", "0x10"}) {
        EXPECT_EQ(TryParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(TryParseFloat(" -1.5e2 "), -150.0f);
    for (const char* bad : {"", "1,5", "1e99", "nan", "0x1p3", "1.5.2"}) {
        EXPECT_EQ(TryParseFloat(bad), std::nullopt) << bad;
    }
}

TEST(TextNumbers, RealsPrintShortAndReadBackExactly) {
    EXPECT_EQ(Format("{0} {1} {2}", 0.1f, 960.0f, true), "0.1 960 True");
    // One third has no exact binary form, and the others lie at the far ends of size, where too
    // few digits would show.
    for (const float value : {1.0f / 3, 1e-30f, -16777216.0f, 3.4e38f}) {
        EXPECT_EQ(ParseFloat(ToText(value)), value);
    }
}

TEST(CompositeFormat, FillsPlaceholdersOnceAndRefusesBadOnes) {
    // The inserted "{1}" is not filled in again, and doubled braces stand for single ones.
    EXPECT_EQ(Format("{1}{0}{1} {{0}}", "{1}", 7), "7{1}7 {0}");
    // Width counts characters: the star takes three bytes but gets two spaces.
    EXPECT_EQ(Format("[{0,3}|{0,-3}]", "星"), "[  星|星  ]");
    for (const char* bad : {"{1}", "{-1}", "{x}", "{0", "0}", "{0,99999999}"}) {
        EXPECT_THROW(Format(bad, 1), ParseError) << bad;
    }
}

TEST(Utf8, RoundTripsAndReplacesBrokenSequences) {
    EXPECT_EQ(ToUtf16("aé星😀"), u"aé星😀");
    EXPECT_EQ(FromUtf16(u"aé星😀"), "aé星😀");
    // An overlong form, an encoded surrogate and a cut-off character each become one replacement.
    // The literal is split because a hex escape would swallow the letters a and b as digits.
    EXPECT_EQ(ToUtf16("\xC0\x80"
                      "a\xED\xA0\x80"
                      "b\xE6\x98"),
              u"\uFFFDa\uFFFDb\uFFFD");
    EXPECT_EQ(FromUtf16(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

TEST(AnyValue, HoldsTextAsAStringAndRefusesAnotherType) {
    const Args arguments{"ten", 10, nullptr};
    EXPECT_EQ(arguments[0].As<std::string>(), "ten");
    EXPECT_EQ(arguments[1].text(), "10");
    EXPECT_THROW(arguments[1].As<float>(), CastError);
    EXPECT_THROW(arguments[2].As<int>(), CastError);
}

}  // namespace
}  // namespace tamberlode
