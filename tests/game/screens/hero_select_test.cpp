/*
 * Drives the hero screen with simulated presses and checks it through the buttons on show, the
 * saved values and the events reported. Most tests start from a Chooser, which is built with a
 * saved state and is already on the screen, so a test's first press falls on the first hero.
 * Heroes turns text into the form in which upgrades are saved, both to prepare a state and to
 * compare with one. Coins and diamonds are set close to the prices, so that one purchase too many
 * or too few shows in what is left.
 */
#include "engine/scene/scene.h"
#include "game/screens/hero_select_manager.h"
#include "tests/game/screens/game_player.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Chooser : GamePlayer {
    explicit Chooser(const Json::Map& saved = {}) : GamePlayer(saved) {
        Use("MenuManager.GoToHeroSelect");
    }

    void Page(int heroes) {
        while (heroes-- > 0) Choose("Next");
    }

    // The buttons on show, each with its price.
    std::vector<std::string> Offers() const {
        std::vector<std::string> offers;
        // Buttons that do not fit the hero are inactive children, so they are skipped. An active
        // one gives "UpgradeForCoins 100" when its price can be seen and a bare "Select" when it
        // has none.
        for (const auto& button : Find("Page/Buttons").children()) {
            if (!button->isActive()) continue;
            const std::string price = button->name + "/UpgradeCost";
            offers.push_back(Sees(price) ? button->name + " " + TextOf(price) : button->name);
        }
        return offers;
    }
};

Json Heroes(const char* text) {
    return Json::Parse(text);
}

TEST(HeroSelect, OpensOnTheFirstHeroPagesToEitherEndAndOffersWhatFitsEach) {
    Chooser player(
        {{"currentHeroId", "4"}, {"heroUpgrades", Heroes(R"([{"HeroId": "0", "upgradeLevel": 0},
                                                {"HeroId": "4", "upgradeLevel": 1}])")}});
    // The screen opens on hero 0 although hero 4 is the saved choice. Previous does nothing there
    // and reports nothing, which is why the reports below start with "1".
    player.Choose("Previous");
    EXPECT_EQ(player.TextOf("Page/Name"), "Knight");
    EXPECT_EQ(player.TextOf("Health"), "15(<color=#00ff00ff>per level +2</color>)");
    EXPECT_THAT(player.Offers(), ElementsAre("UpgradeForCoins 100", "Select"));

    // Two quick presses turn one page only, to hero 1. Three more pages then reach hero 4, which
    // the saved list makes an owned hero with an upgrade to sell.
    player.Hammer("Next");
    EXPECT_THAT(player.Offers(), ElementsAre("UnlockForCoins 1500"));
    player.Page(3);
    EXPECT_THAT(player.Offers(), ElementsAre("UpgradeForDiamonds 3", "Select"));
    player.Page(1);
    EXPECT_THAT(player.Offers(), ElementsAre("UnlockForDiamonds 70"));
    // Hero 6 is the last, so the second of these presses neither moves nor reports.
    player.Page(2);
    player.Choose("Previous");
    EXPECT_THAT(player.Reported("SelectHero"), ElementsAre("1", "2", "3", "4", "5", "6", "5"));

    player.Choose("Back");
    EXPECT_EQ(scene::name(), "Menu");
    EXPECT_EQ(player.Find("Stage/Hero").Require<Image>().sprite->name, "hero_vampire");
}

TEST(HeroSelect, WhilePagingTheButtonsActOnTheHeroOnShow) {
    // The money goes 5000 - 100 for the upgrade of hero 0 - 1500 for hero 1 = 3400.
    Chooser player({{"coins", 5000}});
    player.Tap("Next");
    // This press comes while the page is still turning, so it upgrades hero 0, and the turn ends
    // on the Thief all the same.
    player.Choose("UpgradeForCoins");
    EXPECT_EQ(player.TextOf("Page/Name"), "Thief");
    player.Tap("Next");
    player.Choose("UnlockForCoins");
    EXPECT_EQ(player.Saved("heroUpgrades"), Heroes(R"([{"HeroId": "0", "upgradeLevel": 1},
                                                       {"HeroId": "1", "upgradeLevel": 0}])"));
    EXPECT_EQ(player.Saved("coins"), 3400);

    player.Choose("Previous");
    // The turn towards hero 2 has begun when Select is pressed, yet hero 1 is the one that is
    // saved.
    player.Tap("Next");
    player.Choose("Select");
    EXPECT_EQ(scene::name(), "Menu");
    EXPECT_EQ(player.Saved("currentHeroId"), "1");
}

TEST(HeroSelect, ADoubleTapBuysOnceAndTheExactPriceIsEnough) {
    Chooser player({{"coins", 300}, {"diamends", 41}});
    // The two presses pay 100 once. The next upgrade costs exactly the 200 that are left, and the
    // one after it is offered at 300.
    player.Hammer("UpgradeForCoins");
    EXPECT_EQ(player.TextOf("Wallet/Coins"), "200");
    player.Choose("UpgradeForCoins");
    EXPECT_EQ(player.Saved("coins"), 0);
    EXPECT_THAT(player.Offers(), ElementsAre("UpgradeForCoins 300", "Select"));

    // The upgrade takes the unlock's place under the finger.
    player.Page(4);
    // The point is measured before the unlock and used for both taps, so the second falls on
    // whatever stands there by then. One unlock takes 41 - 40 = 1, and the reports hold no upgrade
    // of hero 4.
    const Vector2 leftOfMiddle = player.RectOf("UnlockForDiamonds").center() - Vector2{100, 0};
    player.Tap(leftOfMiddle);
    player.Tap(leftOfMiddle);
    EXPECT_EQ(player.Saved("diamends"), 1);
    EXPECT_THAT(player.Reported("UnlockHero"), ElementsAre("4"));
    EXPECT_THAT(player.Reported("UpgradeHero"), ElementsAre("0", "0"));
}

TEST(HeroSelect, ADoubleTapOnTheWayInBuysNothing) {
    // The way in is what is tested, so this starts on the menu. 100 coins would pay for the first
    // upgrade if the second press reached it.
    GamePlayer player({{"coins", 100}});
    player.Hammer("Heroes");
    EXPECT_EQ(scene::name(), "HeroSelect");
    EXPECT_EQ(player.Saved("coins"), 100);
}

TEST(HeroSelect, APlayerWhoCannotPayIsShownTheShop) {
    // One coin short of the price of 100, with diamonds in plenty to show that they are not taken
    // instead.
    Chooser player({{"coins", 99}, {"diamends", 1000}});
    player.Hammer("UpgradeForCoins");
    EXPECT_THAT(player.Reported("Shop"), ElementsAre("ShopOpen"));
    EXPECT_EQ(player.Saved("coins"), 99);
    EXPECT_EQ(player.Saved("diamends"), 1000);
    EXPECT_THAT(player.Events("UpgradeHero"), IsEmpty());
}

TEST(HeroSelect, AnUpgradeWithNoPriceLeftDoesNothing) {
    Chooser player({{"heroUpgrades", Heroes(R"([{"HeroId": "0", "upgradeLevel": 6}])")}});
    EXPECT_THAT(player.Offers(), ElementsAre("Select"));
    // No button leads to the upgrade at level 6, so the method is called directly.
    scene::FindComponent<HeroSelectManager>()->UpgradeHero();
    EXPECT_EQ(player.Saved("coins"), 0);
    EXPECT_THAT(player.Events("UpgradeHero"), IsEmpty());
}

TEST(HeroSelect, NoWindowFollowsThePlayerBackToTheMenu) {
    Chooser player;
    player.Tap("Back");
    // The shop is pressed after Back but before the menu has come.
    player.Choose("Shop");
    EXPECT_EQ(scene::name(), "Menu");
    EXPECT_FALSE(player.Sees("ShopWindow"));
}

}  // namespace
}  // namespace tamberlode
