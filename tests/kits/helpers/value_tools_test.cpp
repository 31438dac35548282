/*
 * Tests the small value helpers at the edges of their ranges: random numbers, parsing and
 * splitting, ids, Unicode escapes, a byte buffer and texture scaling. Many expected values sit
 * where 32-bit or 16-bit arithmetic would overflow or wrap. RandomService and IdGenerater keep
 * static state, so their tests set what they depend on or accept a set of outcomes.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/services/device.h"
#include "kits/helpers/byte_array.h"
#include "kits/helpers/id_generater.h"
#include "kits/helpers/random_service.h"
#include "kits/helpers/texture_scale.h"
#include "kits/helpers/unicode_utils.h"
#include "kits/helpers/value_helpers.h"

namespace tamberlode {
namespace {

using namespace GameEngine;
using namespace std::string_literals;
using testing::ElementsAre;

TEST(FixRandom, KeepsItsSequenceThroughTheWrapAt32Bits) {
    RandomService::FixRandom random(0);
    EXPECT_EQ(random.GetFixRandom(), 49297);
    // An empty range returns its start without using up a draw: the next call already takes
    // 165494, the number that follows 49297.
    EXPECT_EQ(random.Range(5, 5), 5);
    // The remainder is 494, so the result is 504.
    EXPECT_EQ(random.Range(10, 1010), 10 + 165494 % 1000);
    // The expected values fit the step seed * 9301 + 49297, modulo 233280. From 231000 that gives
    // 2148580297, which wraps to -2146386999 and leaves the remainder -210999, returned without
    // its sign.
    random.SetFixRandomSeed(231000);
    EXPECT_EQ(random.GetFixRandom(), 210999);

    EXPECT_THROW(random.SetFixRandomParm(1, 1, 0), RangeError);
    // INT32_MIN % -1 overflows in plain int arithmetic, and so does the width of the range below.
    // The draw has to come out as 0, which gives the lower end.
    random.SetFixRandomParm(0, INT32_MIN, -1);
    EXPECT_EQ(random.Range(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(RandomService, ReplaysWhatItReported) {
    std::vector<int> recorded;
    RandomService::OnRandomCreat += [&recorded](int draw) { recorded.push_back(draw); };
    const auto play = [] {
        // The braces fix the order of the three draws from left to right. As function arguments
        // they could run in another order, and the replay would not match.
        return std::tuple{RandomService::GetRand(0, 1000), RandomService::Range01(),
                          RandomService::GetRandReal(INT32_MAX - 1000, INT32_MAX)};
    };
    const auto first = play();

    RandomService::SetRandomList(recorded);
    EXPECT_EQ(RandomService::GetRandomListCount(), 3);
    EXPECT_EQ(play(), first);
    // Replayed draws are not reported again, so the record still holds three. The list is now used
    // up, and a further draw throws.
    EXPECT_EQ(recorded.size(), 3);
    EXPECT_THAT(play, testing::ThrowsMessage<RangeError>("RandomService Exception no RandomList!"));
}

// Collects the distinct results of 200 draws. With three equally likely values, the chance of
// missing one is about 3 * (2/3)^200, too small to matter.
TEST(RandomService, ReachesTheEndsThatEachDrawIncludes) {
    const auto outcomes = [](int (*draw)()) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(draw());
        return seen;
    };
    EXPECT_THAT(outcomes([] { return RandomService::Range(1, 3); }), ElementsAre(1, 2));
    EXPECT_THAT(outcomes([] { return RandomService::GetRandReal(1, 3); }), ElementsAre(1, 2, 3));
    // A tenth part of 1.9 is not rounded up: 10 * 0.19 = 1.9 is cut to 1, which gives 9 to 11.
    EXPECT_THAT(outcomes([] { return RandomService::RangeRegionF(10, 0.19f); }),
                ElementsAre(9, 10, 11));
    // The upper end would lie beyond INT32_MAX and must stop there instead of wrapping to a
    // negative number.
    EXPECT_THAT(outcomes([] { return RandomService::RangeRegionI(INT32_MAX, 1); }),
                ElementsAre(INT32_MAX - 1, INT32_MAX));
}

TEST(ValueHelpers, ParseSplitAndCast) {
    EXPECT_EQ(EnumHelper::ToEnum<LogType>("warning", true), LogType::Warning);
    EXPECT_EQ(EnumHelper::ToEnum<LogType>(2), LogType::Warning);
    EXPECT_THROW(EnumHelper::ToEnum<LogType>("warning", false), ParseError);
    // This is 2^32, which would turn into 0 if it were cut to 32 bits.
    EXPECT_THROW(EnumHelper::ToEnum<LogType>("4294967296"), ParseError);

    // Blanks go at the ends of each piece but stay inside it, and an empty piece between two
    // commas is kept.
    EXPECT_THAT(*StringHelper::SplitString(" a, b c ,,d\t", ','), ElementsAre("a", "b c", "", "d"));
    EXPECT_EQ(StringHelper::SplitString("", ','), std::nullopt);

    // A null becomes 0, but text is not parsed into a number.
    EXPECT_THAT(ArrayHelper::Merge({3}, ArrayHelper::To<int>({1, nullptr})), ElementsAre(3, 1, 0));
    EXPECT_THROW(ArrayHelper::To<int>({1, "2"}), CastError);
}

TEST(IdGenerater, PutsTheTimeAboveACounterThatWraps) {
    const auto now = [] {
        const std::tm local = LocalTime();
        char digits[32];
        std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &local);
        return *TryParseLong(digits);
    };
    // One step below the largest 16-bit value, so the first id carries 65535 and the second wraps
    // to 0.
    IdGenerater::value = 65534;
    const std::int64_t before = now();
    const std::int64_t id = IdGenerater::GenerateId();
    // The clock may tick during the call, so the time part is checked against readings from before
    // and after it.
    EXPECT_GE(id >> 16, before);
    EXPECT_LE(id >> 16, now());
    EXPECT_EQ(id & 0xFFFF, 65535);
    EXPECT_EQ(IdGenerater::GenerateId() & 0xFFFF, 0);
}

TEST(UnicodeUtils, EscapesByUnitsAndLeavesWhatIsNoEscape) {
    // The emoji lies above 0xFFFF and takes two UTF-16 units, d83d and de00, which must be joined
    // again on reading.
    const std::string escaped = "\\u0041\\u4e2d\\ud83d\\ude00";
    EXPECT_EQ(UnicodeUtils::EnUnicode("A中😀"), escaped);
    EXPECT_EQ(UnicodeUtils::DeUnicode(escaped), "A中😀");
    // An escape takes exactly four digits, so the 1 after 4E2D stays as text. Half a surrogate
    // pair alone becomes U+FFFD.
    EXPECT_EQ(UnicodeUtils::DeUnicode("é\\U4E2D1\\ud83d."), "é中1\uFFFD.");
    const std::string none = "\\u00g1 \\u-041 \\x0041 \\u004";
    EXPECT_EQ(UnicodeUtils::DeUnicode(none), none);
}

TEST(ByteArray, IsBigEndianBothWays) {
    ByteArray array;
    array.WriteInt(-2);
    array.WriteShort(0x1234);
    array.WriteShort(-3);
    array.WriteInt8(-1);
    array.WriteDouble(1.5);
    array.WriteString("中");
    array.WriteByte(2);
    // The zeros are six bytes of 1.5 and the high byte of the length 0x0003. The s suffix keeps
    // them, as a plain literal would end at the first one.
    EXPECT_EQ(array.Buffer(),
              "\xFF\xFF\xFF\xFE\x12\x34\xFF\xFD\xFF\x3F\xF8\0\0\0\0\0\0\0\x03中\x02"s);

    EXPECT_EQ(array.ReadInt32(), -2);
    EXPECT_EQ(array.ReadUShort(), 4660);
    EXPECT_EQ(array.ReadInt16(), -3);
    // The byte written as -1 comes back unsigned.
    EXPECT_EQ(array.ReadInt8(), 255);
    EXPECT_EQ(array.ReadDouble(), 1.5);
    EXPECT_EQ(array.ReadUTFBytes(array.ReadUShort()), "中");
    EXPECT_TRUE(array.ReadBoolean());
    array.Postion = 0;
    EXPECT_EQ(array.ReadUInt(), 0xFFFFFFFEu);
}

TEST(ByteArray, RefusesWhatDoesNotFitAndChangesNothing) {
    // Starts at position 1, so three bytes are left, one too few for an int.
    ByteArray array{"abcd", 1};
    EXPECT_THROW(array.ReadInt32(), RangeError);
    EXPECT_THROW(array.ReadBytes(-1), RangeError);
    // Adding this length to the position would overflow an int, so the check must not rely on that
    // sum.
    EXPECT_THROW(array.ReadBytes(INT32_MAX), RangeError);
    EXPECT_THROW(array.WriteString(std::string(65536, 'x')), RangeError);
    // Still reads from position 1 and then meets the end, which shows that the refused calls moved
    // nothing and wrote nothing.
    EXPECT_EQ(array.ReadBytes(3), "bcd");
    EXPECT_THROW(array.ReadByte(), RangeError);

    // The longest string whose length fits the two-byte prefix.
    array.WriteString(std::string(65535, 'x'));
    EXPECT_EQ(array.ReadUShort(), 65535);
    array.Postion = -1;
    EXPECT_THROW(array.ReadByte(), RangeError);
}

// The red channel of a picture after scaling, row by row from the top.
std::vector<int> Scaled(void (*scale)(Texture&, int, int), int width, const std::vector<int>& reds,
                        int newWidth, int newHeight) {
    // The height follows from the number of reds, which must be a multiple of the width.
    Bitmap picture(width, static_cast<int>(reds.size()) / width);
    for (std::size_t i = 0; i < reds.size(); ++i) picture.pixels()[i].r = reds[i];
    const auto texture = Texture::Create(picture);
    scale(*texture, newWidth, newHeight);
    EXPECT_EQ(texture->width(), newWidth);

    picture = texture->GetPixels();
    std::vector<int> result;
    for (const Pixel& pixel : picture.pixels()) result.push_back(pixel.r);
    return result;
}

TEST(TextureScale, SamplesFromTheLowerLeftWithAnyNumberOfWorkers) {
    const auto point = &TextureScale::Point;
    const auto bilinear = &TextureScale::Bilinear;
    // With 64 there are more workers than rows, and the result must not depend on how the rows are
    // shared out.
    for (const int processors : {1, 3, 64}) {
        device::info().processorCount = processors;
        EXPECT_THAT(Scaled(point, 2, {1, 2, 3, 4}, 1, 1), ElementsAre(3));
        // Counted from the bottom, new row y takes old row y * 2 / 5, cut to a whole number: 0, 0,
        // 0, 1, 1. The lower row therefore appears three times and the upper one twice.
        EXPECT_THAT(Scaled(point, 2, {1, 2, 3, 4}, 2, 5),
                    ElementsAre(1, 2, 1, 2, 3, 4, 3, 4, 3, 4));
        // A step is (2 - 1) / 2 = 0.5 of a pixel. The upper right lies midway between 20, the mean
        // of 0 and 40, and 150, the mean of 100 and 200: 85.
        EXPECT_THAT(Scaled(bilinear, 2, {100, 200, 0, 40}, 2, 2), ElementsAre(50, 85, 0, 20));

        EXPECT_THAT(Scaled(bilinear, 1, {200, 0}, 1, 4), ElementsAre(150, 100, 50, 0));
        EXPECT_THAT(Scaled(bilinear, 2, {0, 200}, 2, 2), ElementsAre(0, 100, 0, 100));
        EXPECT_THAT(Scaled(bilinear, 1, {9}, 2, 2), ElementsAre(9, 9, 9, 9));
    }
    EXPECT_THROW(Scaled(point, 1, {9}, 2, 0), RangeError);
}

}  // namespace
}  // namespace tamberlode
