/*
 * Checks the random source against fixed outputs and the two kinds of range by drawing thousands
 * of numbers. Whole ranges exclude their upper end, whereas real ranges may reach it.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>

#include <map>

namespace tamberlode {
namespace {

TEST(Chance, ASeedGivesTheSameDrawsEverywhere) {
    // The high halves of SplitMix64's first outputs for the seed 0.
    RandomSource source(0);
    EXPECT_EQ(source.Next(), 0xE220A839u);
    EXPECT_EQ(source.Next(), 0x6E789E6Au);
}

TEST(Chance, WholeNumbersCoverTheirRangeEvenlyAndExcludeItsEnd) {
    std::map<int, int> counts;
    for (int i = 0; i < 9000; ++i) ++counts[random::Range(-1, 2)];
    // Each value is expected 3000 times with a standard deviation of about 45, so chance alone
    // hardly ever leaves these bounds.
    const auto third = testing::AllOf(testing::Gt(2800), testing::Lt(3200));
    EXPECT_THAT(counts, testing::ElementsAre(testing::Pair(-1, third), testing::Pair(0, third),
                                             testing::Pair(1, third)));
    EXPECT_EQ(random::Range(20, 20), 20);
    // The width of this range, 2^32 - 1, does not fit in an int.
    EXPECT_LT(random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Chance, RealsStayWithinTheirRangeAndCoverItEvenly) {
    // Both start at the opposite end of the range, so that the draws must move them.
    float lowest = 2;
    float highest = 1;
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float draw = random::Range(1.0f, 2.0f);
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
        sum += draw;
    }
    EXPECT_GE(lowest, 1);
    EXPECT_LE(highest, 2);
    EXPECT_LT(lowest, 1.001f);
    EXPECT_GT(highest, 1.999f);
    EXPECT_NEAR(sum / 10000, 1.5, 0.01);
    EXPECT_EQ(random::Range(0.25f, 0.25f), 0.25f);
    // Equal bounds must come back exactly, without rounding, even at this size.
    EXPECT_EQ(random::Range(1e30f, 1e30f), 1e30f);
}

}  // namespace
}  // namespace tamberlode
