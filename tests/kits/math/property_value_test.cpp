/*
 * Checks how modifiers turn a base number into a final one: GetFinalData multiplies the base by
 * one plus the rate, then adds the value. The tests keep the nodes that AddValue and AddRate
 * return and change the result through them.
 */
#include "kits/math/property_value.h"

#include <gmock/gmock.h>

namespace tamberlode {
namespace {

TEST(PropertyValue, FollowsEveryChangeInItsChain) {
    CPropertyValue attack(100);
    const auto ring = attack.AddValue(20);
    const auto rage = attack.AddRate(0.5f);
    // The rate scales the base but not the added value: 100 * 1.5 + 20 = 170.
    EXPECT_EQ(attack.GetFinalData(), 170);
    ring->Increment(5);
    EXPECT_EQ(attack.GetFinalData(), 175);
    rage->Decrement(0.25f);
    EXPECT_EQ(attack.GetFinalData(), 150);
    attack.SetData(200);
    EXPECT_EQ(attack.GetFinalData(), 275);
    // The value stands at 25 by now, so RemoveValue finds no match and leaves the rate of 0.25
    // alone. RemoveRate then takes that away: 200 + 25 = 225.
    attack.RemoveValue(0.25f);
    attack.RemoveRate(0.25f);
    EXPECT_EQ(attack.GetFinalData(), 225);
    attack.AddRate(1);
    attack.Clear();
    EXPECT_EQ(attack.GetFinalData(), 200);
    EXPECT_FALSE(attack.Contains(*ring));
}

TEST(PropertyValue, RefusesAStepPastItsBound) {
    CPropertyValue health(10);
    health.SetMaxData(10);
    EXPECT_FALSE(health.Increment());
    EXPECT_FALSE(health.Increment(1e20f));
    EXPECT_TRUE(health.Increment(0));
    EXPECT_TRUE(health.Decrement(11));
    health.SetMinData(-1);
    EXPECT_FALSE(health.Decrement());
    EXPECT_EQ(health.GetFinalData(), -1);
}

TEST(PropertyValue, RemovesTheGivenNodeAmongEqualOnes) {
    CPropertyValue root(5);
    CPropertyValue other(5);
    const auto first = root.AddValue(5);
    const auto second = root.AddValue(5);
    const auto third = root.AddValue(5);
    other.Remove(*first);
    second->Remove();
    first->Remove(*third);
    EXPECT_EQ(root.GetFinalData(), 10);
    EXPECT_EQ(&first->GetRoot(), &root);
    EXPECT_FALSE(root.Contains(*second) || root.Contains(*third));
}

TEST(PropertyValue, AModifierBelongsToOneChainAndMayOutliveIt) {
    const auto hero = std::make_shared<CPropertyValue>(10);
    const auto ring = hero->AddValue(1);
    EXPECT_EQ(ring->AddValue(2), nullptr);
    EXPECT_EQ(hero->Add(nullptr), nullptr);
    EXPECT_EQ(hero->Add(hero), nullptr);
    hero->Add(ring);
    EXPECT_EQ(hero->GetFinalData(), 11);
    {
        CPropertyValue thief(20);
        thief.AddValue(3);
        // A node can change chain and kind at once. The ring leaves the hero and acts as a rate of
        // 1 here: 20 * (1 + 1) + 3 = 43.
        thief.AddRate(ring);
        EXPECT_EQ(hero->GetFinalData(), 10);
        EXPECT_EQ(thief.GetFinalData(), 43);
    }
    EXPECT_EQ(&ring->GetRoot(), ring.get());
}

}  // namespace
}  // namespace tamberlode
