// A new player's first evening, by taps alone. Nothing is granted from outside.
#include "engine/scene/scene.h"
#include "game/battle/battle_temp_repository.h"
#include "tests/play/adventurer.h"
#include "tests/support/child_process.h"

namespace tamberlode {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int kScoreThatOpensTheWarren = 400;
// The price of hero 1 and of his first upgrade, checked as one sum in RecruitTheThief.
constexpr int kThiefAndHisUpgrade = 1500 + 200;
// Bounds the repetition, so that a run of low scores ends in a failure and not in an endless test.
constexpr int kMostRuns = 10;

// An ASSERT here leaves only this function. The check round each step in the test is what stops
// the journey.
void CollectAChestsBonus(Adventurer& player) {
    ASSERT_TRUE(player.PlayUntil([] { return !currentRun().adCoins.empty(); }));
    // Bonus and purse are read before the taps, since collecting changes the run's coins.
    const int bonus = currentRun().adCoins.back();
    const int before = currentRun().GetCurrentCoin();
    player.Use("GameUI.ClickCharacter");
    player.Use("GameCharacterRandomCoin.ClickGetReward");
    EXPECT_EQ(player.TextOf("Hud/Coins"), ToText(before + bonus));
    EXPECT_EQ(player.TextOf("ToastWindow"), Format("You got {0} coins!", bonus));
}

void BuyALevel(Adventurer& player) {
    // The first level costs 2 stars, so a player who had 3 must be left with 1 below.
    ASSERT_TRUE(player.PlayUntil([] { return currentRun().GetCurrentStar() >= 2; }));
    const int before = currentRun().GetCurrentStar();
    player.Use("GameUI.ClickCharacter");
    player.Use("GameCharacterPlayerItem.ClickUpgread");
    player.Use("GameCharacterWindow.CloseWindow");
    EXPECT_EQ(player.TextOf("Hud/Stars"), ToText(before - 2));
    EXPECT_EQ(currentRun().GetCurrentLevel(), 1);
}

// Ends on the game-over screen, and answers the score.
int FallTwiceAndDoubleTheCoins(Adventurer& player) {
    // Answers only once the hero is dead, so the offer of another life is what comes next.
    player.PlayUntilFallen();
    player.WaitFor("ReLifeWindow");
    player.Step(GamePlayer::kSettlingTime);
    player.Use("ReLifeWindow.ClickAddOneHealth");
    EXPECT_EQ(currentRun().ShowAdReLife, 1);

    // The extra life is used up by now, so this second fall leads to the GameOver scene and not to
    // the window.
    player.PlayUntilFallen();
    // Read from the battle's own display before the scene changes, so the result screen is held
    // against a number it did not supply.
    const int score = ParseInt(player.TextOf("Hud/Coins"));
    player.WaitForScene("GameOver");
    player.Use("MenuManager.InitiateCoinIncentiveAd");
    EXPECT_EQ(player.TextOf("Result/Coins"), ToText(score));
    EXPECT_EQ(player.TextOf("Double"), "Coins doubled!");
    return score;
}

// Plays whole runs until the best score opens the Warren and the coins pay for the thief. It keeps
// its own totals and compares them with the save after each run.
void PlayUntilTheThiefIsInReach(Adventurer& player) {
    int best = 0;
    int coins = 0;
    for (int run = 0; run < kMostRuns; ++run) {
        const int score = FallTwiceAndDoubleTheCoins(player);
        // `best` does not yet include this run, so the screen must show the former record: 0 at
        // first, and after scores of 300 and 250 still 300 in the third run.
        EXPECT_EQ(player.TextOf("Best"), Format("Previous best: {0}", best));
        best = std::max(best, score);
        // Twice, because the ad has doubled the run's coins: a score of 150 adds 300.
        coins += 2 * score;
        EXPECT_EQ(player.Saved("coins"), coins);

        const bool enough = best >= kScoreThatOpensTheWarren && coins >= kThiefAndHisUpgrade;
        player.Use(enough ? "MenuManager.GoToMenu" : "MenuManager.PlayGame");
        // The same total as before the button, so leaving the screen must not pay the run out
        // again.
        EXPECT_EQ(player.Saved("coins"), coins);
        EXPECT_EQ(player.Saved("dilaoScore")["10001"], best);
        // The run's coins and the doubling are reported apart: a score of 150 gives 150 in both
        // fields.
        EXPECT_EQ(player.Events("BattleEnd").back(),
                  (Json::Map{{"gameCoin", score}, {"gameRewardCoin", score}}));
        if (enough) return;
    }
    // Reached only when kMostRuns runs were not enough.
    FAIL() << "The best score is " << best << ", with " << coins << " coins";
}

void OpenTheWarren(Adventurer& player) {
    const auto before = player.Saved("coins").integer();
    player.Use("MenuManager.OpenSelectLevelWindow");
    EXPECT_TRUE(player.Sees("Warren/Padlock"));
    player.Choose("Cellar/Rewards");
    // Two rewards, claimed in order: the 50 coins, then the unlocking that takes the padlock away.
    // The report at the end lists them in that order.
    player.Choose("Claim");
    player.Choose("Claim");
    player.Use("EndLessLevelRewardWindow.CloseWindow");
    EXPECT_FALSE(player.Sees("Warren/Padlock"));
    player.Use("SelectLevelWindow.CloseWindow");
    EXPECT_EQ(player.Saved("coins"), before + 50);
    EXPECT_THAT(player.Reported("GetReward"), ElementsAre("coin", "unlockendless"));
}

void ExchangeAFreeDiamond(Adventurer& player) {
    const auto before = player.Saved("coins").integer();
    player.Use("PunchScaleGroup.ClickAd");
    player.Use("GiftWindow.ConfirmClick");
    player.Use("MenuManager.ClickShop");
    // Spends the diamond that the gift has just brought, so the diamonds end at 0 and the coins
    // rise by 200.
    player.Use("ShopWindow.ClickBuyCoin", 1);
    player.Use("GiftWindow.ConfirmClick");
    EXPECT_EQ(player.Saved("diamends"), 0);
    EXPECT_EQ(player.Saved("coins"), before + 200);
    EXPECT_THAT(player.Reported("Shop"), ElementsAre("ShopOpen"));
}

void RecruitTheThief(Adventurer& player) {
    const auto before = player.Saved("coins").integer();
    player.Use("MenuManager.GoToHeroSelect");
    player.Choose("Next");
    player.Choose("UnlockForCoins");
    player.Choose("UpgradeForCoins");
    player.Choose("Select");
    EXPECT_EQ(scene::name(), "Menu");
    // Unlocking and upgrading together: from 1900 coins, 200 must be left.
    EXPECT_EQ(player.Saved("coins"), before - kThiefAndHisUpgrade);
    // ElementsAre with one element also demands that the event came just once, and for hero 1.
    for (const char* event : {"SelectHero", "UnlockHero", "UpgradeHero"}) {
        EXPECT_THAT(player.Reported(event), ElementsAre("1")) << event;
    }
}

TEST(Journey, ANewPlayerEarnsALevelAndAHeroAndFindsThemAgainAfterARestart) {
    // Outlives both processes below. It is all that they share, so what the second finds must have
    // been saved by the first.
    const TempFolder device;
    InOwnProcess([&] {
        Adventurer player({}, {.dataFolder = device.path()});
        EXPECT_EQ(player.TextOf("Wallet/Coins"), "0");
        player.StartRun();
        EXPECT_THAT(
            player.Events("PlayGame"),
            ElementsAre(Json::Parse(R"({"hero":"0","coins":0,"diamend":0,"Level":10001})")));
        // The order matters: the runs earn the score that opens the Warren and the coins that buy
        // the thief, and a step begins on the screen where the one before it stopped.
        for (const auto step : {CollectAChestsBonus, BuyALevel, PlayUntilTheThiefIsInReach,
                                OpenTheWarren, ExchangeAFreeDiamond, RecruitTheThief}) {
            ASSERT_NO_FATAL_FAILURE(step(player));
        }
        EXPECT_THAT(player.Reported("PlayerOpen"),
                    IsSupersetOf({"Menu", "Game", "GameOver", "Select"}));
        EXPECT_THAT(player.Reported("NetInfo"), Contains("error"));
        // Every finished run watched one ad for coins, so the two events must be equal in number.
        EXPECT_EQ(player.Events("InitiateCoinIncentiveAd").size(),
                  player.Events("BattleEnd").size());
    });
    InOwnProcess([&] {
        Adventurer player({}, {.dataFolder = device.path()});
        // The runs ended with at least 1700 coins. Then 50 and 200 came in and 1700 went out, so
        // 250 is the least that can be left.
        EXPECT_GE(player.Saved("coins").integer(), 250);
        EXPECT_EQ(player.TextOf("Wallet/Coins"), player.Saved("coins").Dump());
        EXPECT_GE(player.Saved("dilaoScore")["10001"].integer(), kScoreThatOpensTheWarren);
        EXPECT_EQ(player.Saved("endlessReward").Dump(), R"({"10001":[200,400]})");
        EXPECT_EQ(player.Saved("heroUpgrades").Dump(),
                  R"([{"HeroId":"0","upgradeLevel":0},{"HeroId":"1","upgradeLevel":1}])");

        // A different level from the first run's 10001, played by the hero who was selected before
        // the restart.
        player.StartRun(10002);
        EXPECT_EQ(player.Events("PlayGame").back()["hero"], "1");
        EXPECT_EQ(player.Events("PlayGame").back()["Level"], 10002);
    });
}

}  // namespace
}  // namespace tamberlode
