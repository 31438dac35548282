// What surrounds the board, from the HUD to the game-over screen.
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/map_manager.h"
#include "game/screens/custom_toggle.h"
#include "game/screens/re_life_window.h"
#include "tests/game/screens/game_player.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Far above the hero's health in these tests, which is 15 to 19, so one fight decides the run.
constexpr int kDeadly = 100000;

// A player who is already in a run when the test begins, so currentRun() can be filled at once. It
// also keeps the answers that the revive window gives.
struct Runner : GamePlayer {
    explicit Runner(const Json::Map& saved = {}, LaunchOptions options = {})
        : GamePlayer(saved, std::move(options)) {
        StartRun();
    }

    void OfferRevive() {
        // The callback is set before any frame runs, so no press can come ahead of it. It refers
        // to this Runner, which must therefore outlive the window.
        UIManager::OpenUIWindow<ReLifeWindow>().watchCallback = {
            this, [](Runner& runner, bool ok, int health) {
                runner.answers.push_back({ok, health});
            }};
        Step(kSettlingTime);
    }

    // A blow that no hero survives, from an enemy beside the board.
    void Fall(int coins, bool reviveOffered = false) {
        currentRun().AddCoin(coins);
        // 0 leaves the offer to revive open and 1 counts it as used up, in which case the fall
        // leads to the game-over screen.
        currentRun().ShowAdReLife = reviveOffered ? 0 : 1;
        MapManager& board = *scene::FindComponent<MapManager>();
        EnemyCard& enemy = CreateCard<EnemyCard>(board.object());
        std::make_shared<Enemy>()->Init({.health = kDeadly, .attack = kDeadly}, enemy);
        board.FightEnemy(enemy);
        // A single frame, so that a test can look at what the fall itself has saved while the game
        // scene is still there.
        Step(kFrameTime);
    }

    // Falls without an offer to revive and waits until the game-over screen can be pressed.
    void DieWith(int coins) {
        Fall(coins);
        WaitForScene("GameOver");
        Step(kSettlingTime);
    }

    // Whether the hero is revived, and with how much health, in the order in which the answers
    // came.
    std::vector<std::pair<bool, int>> answers;
};

TEST(CharacterWindow, SellsEachLevelOnceInEitherFormAndTheHudFollows) {
    Runner player;
    // The levels cost 2, 4 and 6 stars. 11 - 2 - 4 leaves 5, so the third cannot be paid, and the
    // window shows that as "6/5".
    currentRun().AddStar(11);
    player.Use("GameUI.ClickCharacter");
    EXPECT_EQ(player.TextOf("Offers/UpgradeCost"), "2/11");
    EXPECT_EQ(player.TextOf("Growth/Health"), "+ 2");
    std::vector<std::string> selected;
    player.Find("ShowDetails").Require<CustomToggle>().onselect = [&](const std::string& name) {
        selected.push_back(name);
    };
    player.Choose("ShowDetails");
    // The second press switches the details off again. Only switching on is reported, so one name
    // is expected for two presses.
    player.Choose("ShowDetails");
    EXPECT_THAT(selected, ElementsAre("ShowDetails"));

    // Two presses buy one level: 9 stars are left and not 5.
    player.Hammer("Offers/LevelUp");
    player.Choose("ShowDetails");
    for (const auto& [place, text] : {std::pair{"Now/Level", "LV.2"},
                                      {"Now/Attack", "3"},
                                      {"Next/Level", "LV.3"},
                                      {"Next/Health", "19"},
                                      {"Details/UpgradeCost", "4"},
                                      {"Purse/Stars", "9"}}) {
        EXPECT_EQ(player.TextOf(place), text) << place;
    }
    player.Hammer("Details/LevelUp");
    player.Choose("ShowDetails");
    EXPECT_EQ(player.TextOf("Offers/UpgradeCost"), "6/5");

    player.Choose("Offers/LevelUp");
    // The run counts levels from 0 and the window from 1, so 2 here is what the window calls LV.3.
    EXPECT_EQ(currentRun().GetCurrentLevel(), 2);
    EXPECT_EQ(player.TextOf("Hud/Stars"), "5");
    EXPECT_EQ(player.Find("Hud/Stars/Amount").transform().localScale.x, 1);
}

TEST(CharacterWindow, AWatchedVideoUsesUpOneBonusAndNothingElseDoes) {
    Runner player;
    currentRun().adStars = {3};
    currentRun().adCoins = {20, 20};
    player.Use("GameUI.ClickCharacter");
    // A skipped video gives nothing. The next one would be watched to its end, but the window is
    // closed before the answer, so the stars stay at 0 after both.
    ad_stage::SetScript(VideoScript::Skipped);
    player.Use("GameCharacterRandomStar.ClickGetReward");
    ad_stage::SetScript(VideoScript::Finished);
    player.Click("GameCharacterRandomStar.ClickGetReward");
    player.Use("GameCharacterWindow.CloseWindow");
    EXPECT_EQ(player.TextOf("Hud/Stars"), "0");

    player.Use("GameUI.ClickCharacter");
    // The coin offer lies further along the list, which has to be drawn over and come to rest
    // first.
    player.Drag(player.RectOf("Offers/Watch").center(), player.RectOf("Offers/Hero").center());
    player.Step(2);
    player.Click("GameCharacterRandomCoin.ClickGetReward");
    // Pressed while the coin video is still running, so it asks for no video of its own. The three
    // asked for are the skipped one, the abandoned one and this one for coins, and only the last
    // uses up a bonus.
    player.Use("GameCharacterRandomStar.ClickGetReward");
    EXPECT_EQ(player.videosAskedFor(), 3u);
    EXPECT_FALSE(player.Sees("GameCharacterWindow"));
    EXPECT_EQ(player.TextOf("ToastWindow"), "You got 20 coins!");
    EXPECT_EQ(player.TextOf("Hud/Coins"), "20");
    EXPECT_THAT(currentRun().adCoins, ElementsAre(20));
    EXPECT_THAT(currentRun().adStars, ElementsAre(3));
}

TEST(BackWindow, CreditsTheRunOnceOrTwiceOverAfterAVideo) {
    Runner player;
    currentRun().AddCoin(30);
    player.Use("GameUI.CliclBack");
    // Staying ends nothing, so the run can still be left and credited afterwards.
    player.Choose("Stay");
    EXPECT_THAT(player.Events("BattleEnd"), IsEmpty());
    player.Use("GameUI.CliclBack");
    player.Hammer("Leave");
    EXPECT_EQ(player.Saved("coins"), 30);

    player.StartRun();
    currentRun().AddCoin(40);
    player.Use("GameUI.CliclBack");
    // The doubled 40 are saved at once: 30 + 2 * 40 = 110. From then on there is no button to
    // cancel with, and Leave adds nothing more.
    player.Hammer("Double");
    EXPECT_EQ(player.TextOf("BackWindow/Coins"), "40 * 2");
    EXPECT_EQ(player.Saved("coins"), 110);
    EXPECT_FALSE(inspection::FindButton("BackWindow.ClickCancel"));
    player.Choose("Leave");
    EXPECT_EQ(player.TextOf("Wallet/Coins"), "110");
    EXPECT_EQ(player.videosAskedFor(), 1u);
    EXPECT_THAT(player.Reported("PlayerOpen"), ElementsAre("Menu", "Game", "Menu", "Game", "Menu"));
}

TEST(ReviveWindow, TakesFiveDiamondsOnlyWhenItRevives) {
    Runner player({{"diamends", 9}});
    // Two levels of 2 health each on top of 15 make the 19 with which the hero is revived.
    currentRun().AddLevel(2);
    // Opened without a callback there is nobody to revive, so the press must not cost anything.
    UIManager::OpenUIWindow<ReLifeWindow>();
    player.Step(GamePlayer::kSettlingTime);
    player.Choose("ForDiamonds");
    EXPECT_EQ(player.Saved("diamends"), 9);
    UIManager::CloseAllUI();

    player.OfferRevive();
    // Two presses pay once, 9 - 5 = 4, and give one answer.
    player.Hammer("ForDiamonds");
    EXPECT_THAT(player.answers, ElementsAre(Pair(true, 19)));

    // 4 diamonds are one too few, so nothing is taken and the number of answers stays at 1.
    player.OfferRevive();
    player.Choose("ForDiamonds");
    EXPECT_EQ(player.TextOf("ReLifeWindow/Diamonds"), "4");
    EXPECT_EQ(player.Saved("diamends"), 4);
    EXPECT_EQ(player.answers.size(), 1u);
}

TEST(ReviveWindow, AnswersOnceWhateverElseIsPressed) {
    Runner player({{"diamends", 5}});
    // The second press comes while the first is still being dealt with. Giving up outweighs a
    // video that ends later, and diamonds may still be paid while a video runs. The row that pays
    // with them has to be last, because it spends the 5 diamonds that the others expect to find.
    const struct {
        VideoScript video;
        const char* first;
        const char* second;
        std::pair<bool, int> answer;
        int diamondsLeft;
    } cases[] = {
        {VideoScript::Finished, "ForAVideo", "ForAVideo", {true, 1}, 5},
        {VideoScript::Skipped, "ForAVideo", "ForAVideo", {false, 1}, 5},
        {VideoScript::Finished, "ForAVideo", "GiveUp", {false, 0}, 5},
        {VideoScript::Finished, "GiveUp", "ForDiamonds", {false, 0}, 5},
        {VideoScript::Skipped, "ForAVideo", "ForDiamonds", {true, 15}, 0},
    };
    for (const auto& presses : cases) {
        SCOPED_TRACE(Format("{0}, {1}", presses.first, presses.second));
        ad_stage::SetScript(presses.video);
        // The cases share one player, so the answer of the case before has to go first.
        player.answers.clear();
        player.OfferRevive();
        player.Tap(presses.first);
        player.Choose(presses.second);
        EXPECT_THAT(player.answers, ElementsAre(presses.answer));
        EXPECT_EQ(player.Saved("diamends"), presses.diamondsLeft);
        EXPECT_FALSE(player.Sees("ReLifeWindow"));
    }
}

TEST(GameOver, FindsTheRunSavedFromTheFallOnShowsTheOldBestAndCreditsNothingTwice) {
    Runner player({{"dilaoScore", Json::Map{{"10001", 25}}}});
    player.Fall(70);
    // The coins and the new best are saved while the game scene is still on, so leaving before the
    // game-over screen loses nothing.
    ASSERT_EQ(scene::name(), "Game");
    EXPECT_EQ(player.Saved("coins"), 70);
    EXPECT_EQ(player.Saved("dilaoScore")["10001"], 70);

    player.WaitForScene("GameOver");
    player.Step(GamePlayer::kSettlingTime);
    EXPECT_EQ(player.TextOf("Result/Coins"), "70");
    EXPECT_EQ(player.TextOf("Bonus"), "70");
    // The saved best is 70 by now. The screen keeps the 25 that stood before this run.
    EXPECT_EQ(player.TextOf("Best"), "Previous best: 25");
    player.Hammer("Double");
    EXPECT_EQ(player.TextOf("Double"), "Coins doubled!");
    EXPECT_THAT(player.Reported("InitiateCoinIncentiveAd"), ElementsAre("1"));
    // The bonus equals the coins of the run: 70 + 70 = 140. Only the first of the two presses asks
    // for a video, and the button is dead afterwards.
    EXPECT_EQ(player.Saved("coins"), 140);
    EXPECT_FALSE(player.Find("Double").Require<Button>().interactable);
    player.Choose("Double");
    EXPECT_EQ(player.videosAskedFor(), 1u);

    player.Choose("Again");
    EXPECT_EQ(player.Events("PlayGame").back().Dump(), R"({"hero":"0","coins":140,"diamend":0})");
    // The coins of the run and those of the video are reported apart, not as 140.
    EXPECT_EQ(player.Events("BattleEnd").back().Dump(), R"({"gameCoin":70,"gameRewardCoin":70})");
    // 140 + 5 = 145. A run of 5 does not touch the best of 70, which is now the previous one.
    player.DieWith(5);
    EXPECT_EQ(player.Saved("coins"), 145);
    EXPECT_EQ(player.TextOf("Best"), "Previous best: 70");

    // The answer to a video that comes once the screen has gone grants nothing.
    player.Tap("Double");
    player.Hammer("Buttons/Menu");
    EXPECT_EQ(player.Saved("coins"), 145);
    EXPECT_EQ(player.Saved("dilaoScore")["10001"], 70);
    EXPECT_EQ(player.Events("BattleEnd").size(), 2u);
}

TEST(GameOver, ARevivedRunIsSavedAtTheFallAndLaterOnlyForWhatItGainsAfterwards) {
    Runner player;
    player.Fall(30, true);
    // Saved at the fall, before it is known whether the run goes on.
    EXPECT_EQ(player.Saved("coins"), 30);
    player.WaitFor("ReLifeWindow");
    player.Step(GamePlayer::kSettlingTime);
    player.Use("ReLifeWindow.ClickAddOneHealth");
    EXPECT_EQ(currentRun().ShowAdReLife, 1);

    // Leaving adds only the 20 gained since the fall, so 50 are saved and not 30 + 50 = 80. The
    // score and the report still cover the whole run.
    currentRun().AddCoin(20);
    player.Use("GameUI.CliclBack");
    player.Choose("Leave");
    EXPECT_EQ(player.Saved("coins"), 50);
    EXPECT_EQ(player.Saved("dilaoScore")["10001"], 50);
    EXPECT_EQ(player.Events("BattleEnd").back().Dump(), R"({"gameCoin":50,"gameRewardCoin":0})");
}

TEST(Pedlar, ShowsThreeRowsAndSellsNothing) {
    Runner player({{"coins", 0}}, {.mode = LaunchMode::Developing});
    currentRun().AddCoin(100);
    player.Use("GameUI.ClickGameShop");
    EXPECT_EQ(player.Find("Shelves/Rows").GetComponentsInChildren<Text>().size(), 3u);
    player.Choose("Shelves/Empty");
    for (const std::string stall : {"Goods", "Swords"}) {
        EXPECT_EQ(player.TextOf(stall + "/UpgradeCost"), "80");
        EXPECT_EQ(player.TextOf(stall + "/Coins"), "100");
        // The run has 100 coins against a price of 80, so a lack of money is not the reason that
        // nothing is sold.
        player.Choose(stall + "/Buy");
    }
    player.Use("GameShopWindow.CloseWindow");
    EXPECT_FALSE(player.Sees("GameShopWindow"));
    EXPECT_EQ(currentRun().GetCurrentCoin(), 100);
}

}  // namespace
}  // namespace tamberlode
