/*
 * Plays single exchanges on the Board and checks health, attack, coins and the floating numbers.
 * Tests change heroRow before Begin and the hero's own data or gear after it, then put a card on
 * the board and tap it. Those that follow the numbers use Tap and step through the turn
 * themselves, while Play waits for the turn to end.
 */
#include "tests/game/battle/board.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using Combat = Board;

TEST_F(Combat, HealsComeInOrderAndBeforeTheBlowBack) {
    heroRow.skill = "Leech";
    heroRow.health = 30;
    Begin();
    hero().heroData.health = 1;
    hero().AddWeapon(MakeGear<WeaponTable_Data>(4, "Leech"));
    hero().AddWear(MakeGear<WearTable_Data>(0, "Leech"));
    PutEnemy(kEast, 50, 12);
    Tap(kEast);
    EXPECT_TRUE(player.Sees("Slash(Clone)"));
    // Attack 3 and weapon 4 deal 7, leaving 43 of 50. The heals take the hero from 1 to 13, and
    // the blow of 12 leaves 1; taken first, it would have been more than the hero had.
    EXPECT_THAT(NumbersOn(kMiddle), ElementsAre("+4", "+7", "+1", "-12"));
    EXPECT_FALSE(player.Sees("Slash(Clone)"));
    EXPECT_EQ(Shown(kMiddle, "Health"), "1/30");
    EXPECT_EQ(Shown(kMiddle, "Attack"), "3");
    EXPECT_EQ(Shown(kEast, "Health"), "43");
}

TEST_F(Combat, GoldComesFromTheWeaponTheDamageDealtAndTheSkill) {
    heroRow.skill = "Gold";
    hub.userData().heroUpgrades[0].upgradeLevel = 2;
    Begin();
    hero().AddWeapon(MakeGear<WeaponTable_Data>(4, "Gold"));
    hero().AddWear(MakeGear<WearTable_Data>(1, "Gold"));
    std::vector<int> totals;
    currentRun().currentCoinChanged += [&](int total) { totals.push_back(total); };
    PutEnemy(kEast, 2, 20);
    Tap(kEast);
    // These are running totals: 4 is the weapon's value, 2 the damage dealt, as the enemy had no
    // more health to lose, and 1 comes last.
    EXPECT_THAT(totals, ElementsAre(4, 4 + 2, 4 + 2 + 1));
    EXPECT_THAT(NumbersOn(kEast), ElementsAre("-2"));

    // The weapon lost what it dealt, and the armour took the whole blow and broke.
    EXPECT_EQ(Shown(kMiddle, "Attack"), "3(<color=#3AE73F>+2</color>)");
    EXPECT_EQ(Shown(kMiddle, "Health"), "12/12");
    EXPECT_EQ(Shown(kMiddle, "Armour"), "");
    EXPECT_FALSE(player.Sees("Guard"));
}

TEST_F(Combat, AHeroWithoutDamageOnlyLosesTheTurn) {
    heroRow.attack = 0;
    Begin();
    PutEnemy(kEast, 5, 5);
    Play(kEast);
    EXPECT_EQ(Shown(kEast, "Health"), "5");
    EXPECT_EQ(Shown(kMiddle, "Health"), "10/10");
    EXPECT_EQ(currentRun().currentTurn, 1);
}

TEST_F(Combat, GearAlwaysReplacesWhatIsHeldAndPaysWhenItIsNoBetter) {
    Begin();
    // The second number is what one kind of gear has paid so far. The first 5 replaces nothing, 3
    // after 5 and 3 after 3 pay 3 each, and 6 pays nothing. Weapon and wear both pay, hence the
    // doubled sum below.
    const std::pair<int, int> valuesAndCoins[] = {{5, 0}, {3, 3}, {3, 6}, {6, 6}};
    for (const auto& [value, coins] : valuesAndCoins) {
        PutWeapon(kEast, value);
        Play(kEast);
        player.Step(0.3);
        PutWear(kMiddle, value);
        Play(kMiddle);
        player.Step(0.3);
        EXPECT_EQ(hero().Damage(), 3 + value);
        EXPECT_EQ(Shown(kMiddle, "Armour"), ToText(value));
        EXPECT_EQ(currentRun().GetCurrentCoin(), 2 * coins);
    }
    EXPECT_TRUE(player.Find("Weapon").Require<SpriteRenderer>().sprite);
    EXPECT_TRUE(player.Find("Wear").Require<SpriteRenderer>().sprite);
}

TEST_F(Combat, HealingStopsAtTheCeilingButShowsWhatWasOffered) {
    heroRow.moveEffect = "MoveHealthAdd";
    Begin();
    hero().heroData.health = 5;
    PutItem(kEast, "Heal", 3);
    Tap(kEast);
    // The numbers are followed on the hero's card as it moves east: 5 + 3 + 1 makes 9. In the
    // second part 9 + 8 stops at 10, yet +8 is shown.
    EXPECT_THAT(NumbersOn(kMiddle), ElementsAre("+3", "+1"));
    EXPECT_EQ(Shown(kEast, "Health"), "9/10");

    PutItem(kMiddle, "Heal", 8);
    Tap(kMiddle);
    EXPECT_THAT(NumbersOn(kEast), ElementsAre("+8", "+1"));
    EXPECT_EQ(Shown(kMiddle, "Health"), "10/10");
}

TEST_F(Combat, LevelsAddTheirHealthWithoutHealingAndSumsStopAtTheLimit) {
    Begin();
    hero().heroData.health = 7;
    currentRun().AddLevel(2);
    // Two levels add 6 to health and ceiling alike, from 7/10 to 13/16, so the missing 3 stay
    // missing.
    EXPECT_EQ(Shown(kMiddle, "Health"), "13/16");
    EXPECT_EQ(Shown(kMiddle, "Attack"), "5");

    currentRun().AddLevel(INT32_MAX);
    currentRun().AddCoin(INT32_MAX);
    hero().AddWeapon(MakeGear<WeaponTable_Data>(4, "Gold"));
    PutEnemy(kEast, 9, 1);
    // Coins already stand at the limit, so the weapon's 4 must not wrap them round. Health stands
    // there too, and the enemy's blow of 1 leaves 2147483646.
    Play(kEast);
    EXPECT_EQ(Shown(kMiddle, "Health"), "2147483646/2147483647");
    EXPECT_EQ(Shown(kMiddle, "Attack"), "2147483647");
    EXPECT_EQ(currentRun().GetCurrentCoin(), INT32_MAX);
    currentRun().AddStar(INT32_MAX);
    currentRun().AddStar(1);
    EXPECT_EQ(currentRun().GetCurrentStar(), INT32_MAX);
}

}  // namespace
}  // namespace tamberlode
