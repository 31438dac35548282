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
    const auto third = testing::AllOf(testing::Gt(2800), testing::Lt(3200));
    EXPECT_THAT(counts, testing::ElementsAre(testing::Pair(-1, third), testing::Pair(0, third),
                                             testing::Pair(1, third)));
    EXPECT_EQ(random::Range(20, 20), 20);
    EXPECT_LT(random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace tamberlode
