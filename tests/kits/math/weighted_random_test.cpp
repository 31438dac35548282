/*
 * Draws 20000 picks from a fixed seed and compares the share of each index with its weight; the
 * weights sum to 0.75, so the remaining 0.25 must come out as -1.
 */
#include "kits/math/weighted_random.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"

namespace tamberlode {
namespace {

TEST(WeightedRandom, PicksByWeightAndMissesByWhatIsLeft) {
    random::Seed(1);
    const std::vector<int> picks = CRandom::BET(20000, {0.1f, 0, 0.5f, 0.15f}).value();
    const std::pair<int, double> shares[]{{0, 0.1}, {1, 0}, {2, 0.5}, {3, 0.15}, {-1, 0.25}};
    for (const auto& [index, share] : shares) {
        EXPECT_NEAR(std::count(picks.begin(), picks.end(), index) / 20000.0, share, 0.01) << index;
    }
    EXPECT_EQ(CRandom::BET({}), -1);
    EXPECT_FALSE(CRandom::RANDOM_BET(0, {1}));
}

}  // namespace
}  // namespace tamberlode
