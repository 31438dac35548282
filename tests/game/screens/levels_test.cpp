/*
 * Checks the window in which a level is chosen and the score rewards that are opened from it. Each
 * test saves locks or a best score, opens the window from the menu and compares what is on show
 * with what is saved and reported. Rewards reads the rows straight from the scene, so it gives
 * what is there at that moment and has to be called again after a claim.
 */
#include "engine/scene/scene.h"
#include "game/screens/reward_window.h"
#include "tests/game/screens/game_player.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;

// The thresholds on show; those that can be claimed end in "!".
std::vector<std::string> Rewards() {
    std::vector<std::string> rows;
    // With a best score of 600 the rows begin "200!", "400!", "600!", "800": the active button,
    // and not the score, decides the mark.
    for (const EndLessRewardItem* row : scene::FindComponents<EndLessRewardItem>()) {
        rows.push_back(ToText(row->score) + (row->rewardButton->isActive() ? "!" : ""));
    }
    return rows;
}

TEST(Levels, ALockedOneCannotBeEnteredAndTheLastIsReachedByScrolling) {
    // True stands for open: 10002 is false and the Warren has its padlock, while the Hoard, 10008,
    // can be entered.
    GamePlayer player(
        {{"coins", 12}, {"endlessLevelLock", Json::Map{{"10002", false}, {"10008", true}}}});
    player.Use("MenuManager.OpenSelectLevelWindow");
    EXPECT_FALSE(player.Sees("Cellar/Padlock"));
    EXPECT_TRUE(player.Sees("Warren/Padlock"));
    EXPECT_EQ(player.Find("Warren/Name").Require<Text>().color, colors::kGrey);
    player.Choose("Warren/Enter");
    player.Choose("Grove/Enter");
    EXPECT_EQ(scene::name(), "Menu");

    player.Drag(player.RectOf("Halls").center(), player.RectOf("Cellar").center());
    // The list needs time to come to rest before a press can be aimed at a row in it.
    player.Step(2);
    player.Hammer("Hoard/Enter");
    EXPECT_EQ(scene::name(), "Game");
    EXPECT_FALSE(player.Sees("SelectLevelWindow"));
    EXPECT_THAT(player.Events("PlayGame"),
                ElementsAre(Json::Parse(R"({"hero":"0","coins":12,"diamend":0,"Level":10008})")));
}

TEST(ScoreRewards, AreClaimedOnceEachAndMakeRoomForTheNextAtTheNextOpening) {
    // 600 equals the third threshold, and reaching a threshold is enough to claim it.
    GamePlayer player({{"dilaoScore", Json::Map{{"10001", 600}}}});
    player.Use("MenuManager.OpenSelectLevelWindow");
    player.Choose("Cellar/Rewards");
    EXPECT_EQ(player.TextOf("Best"), "Best score: 600");
    EXPECT_THAT(Rewards(), ElementsAre("200!", "400!", "600!", "800", "1000", "1200"));
    EXPECT_EQ(player.TextOf("Unlock"), "Opens Goblin Warren");

    // Each pair of presses claims one reward: 50 coins, then the Warren, then 2 diamonds.
    for (int claim = 0; claim < 3; ++claim) player.Hammer("Claim");
    EXPECT_THAT(Rewards(), ElementsAre("800", "1000", "1200"));
    EXPECT_THAT(player.Reported("GetReward"), ElementsAre("coin", "unlockendless", "diamond"));
    EXPECT_EQ(player.Saved("coins"), 50);
    EXPECT_EQ(player.Saved("diamends"), 2);
    EXPECT_EQ(player.Saved("endlessLevelLock")["10002"], true);
    EXPECT_EQ(player.Saved("endlessReward").Dump(), R"({"10001":[200,400,600]})");

    // The claimed rows went at once, but the three that follow are added only when the window is
    // filled again.
    player.Use("EndLessLevelRewardWindow.CloseWindow");
    player.Choose("Cellar/Rewards");
    EXPECT_THAT(Rewards(), ElementsAre("800", "1000", "1200", "1400", "1600", "1800"));

    player.Use("EndLessLevelRewardWindow.CloseWindow");
    // Claims and scores are kept for each level apart, so the Grove still begins at 200 with
    // nothing to claim.
    player.Choose("Grove/Rewards");
    EXPECT_THAT(Rewards(), ElementsAre("200", "400", "600", "800", "1000", "1200"));
}

}  // namespace
}  // namespace tamberlode
