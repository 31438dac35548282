/*
 * Checks the main menu: the request it makes at every visit, the pulsing of its buttons, the free
 * diamond, the testers' grant and the wallet. MenuRequest writes a settings file that points the
 * game at a local server or a dead address, and its tests then run frames until the expected
 * number of replies has been reported. The other tests move the game's time on by steps and
 * compare the scene with the saved values. Saved money and the number on the wallet are checked
 * separately, because they may differ for a while.
 */
#include "engine/core/files.h"
#include "engine/platform/headless/offscreen_context.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "game/data/coin_manager.h"
#include "game/screens/punch_scale_group.h"
#include "tests/game/screens/game_player.h"
#include "tests/support/loopback_server.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kFlagsPath[] = "/Tamberlode/public/user/word";

// The folder belongs to the fixture, so the settings file stays in place for as long as the
// players in a test's body live.
class MenuRequest : public testing::Test {
protected:
    LaunchOptions ServedBy(const std::string& address) const {
        const std::string file = _folder / "settings.json";
        files::Replace(file, Json(Json::Map{{"webService", address}}).Dump());
        return {.settingsFile = file};
    }

    static bool HearsReply(const GamePlayer& player, std::size_t number) {
        // Events pile up over the visits, so the caller passes the total and not the number of new
        // replies. The comparison is exact, and a count that has already gone past it is not
        // accepted.
        return RunFramesUntil([&] { return player.Events("NetInfo").size() == number; });
    }

    // Goes into a run and straight out again, which makes two visits to the menu and so two
    // requests.
    static void PlayARun(GamePlayer& player) {
        player.StartRun();
        player.Use("GameUI.CliclBack");
        player.Use("BackWindow.ClickConfirm");
        EXPECT_THAT(player.Reported("PlayerOpen"), ElementsAre("Menu", "Game", "Menu"));
    }

private:
    TempFolder _folder;
};

TEST_F(MenuRequest, IsMadeAtEveryVisitAndItsReplySetsTheFlags) {
    LoopbackServer server;
    server.Answer(kFlagsPath, {.body = "0,0"});
    GamePlayer player({}, ServedBy(server.address()));
    // The menu is open as soon as the player is built, so the first request is made before any
    // press.
    std::size_t replies = 1;
    ASSERT_TRUE(HearsReply(player, replies));

    // The first number switches the ad on, and only when a second follows it: "1" alone leaves it
    // off, while a third number does no harm. A failed status is reported as "error" whatever its
    // body says, and the ad is off again although the visit before had switched it on. The shop
    // stays on show in every case.
    const struct {
        int status;
        std::string body;
        std::string reported;
        bool showAd;
    } cases[] = {{200, "1,0", "1,0", true},
                 {200, "0,1", "0,1", false},
                 {200, "1", "1", false},
                 {200, "1,1,9", "1,1,9", true},
                 {500, "1,1", "error", false}};
    for (const auto& reply : cases) {
        SCOPED_TRACE(reply.body);
        // The answer has to be in place before the return to the menu, since the return sends the
        // request.
        server.Answer(kFlagsPath, {.status = reply.status, .body = reply.body});
        player.Use("MenuManager.GoToHeroSelect");
        player.Use("HeroSelectManager.Back");
        ASSERT_TRUE(HearsReply(player, ++replies));
        EXPECT_EQ(player.Reported("NetInfo").back(), reply.reported);
        EXPECT_EQ(scene::FindComponent<PunchScaleGroup>()->showAd, reply.showAd);
        EXPECT_TRUE(scene::FindComponent<PunchScaleGroup>()->showShop);
    }
    EXPECT_EQ(server.received().back().method, "GET");
}

TEST_F(MenuRequest, ToAnAbsentServerIsReportedAndTheGamePlaysOn) {
    GamePlayer player({}, ServedBy(DeadAddress()));
    PlayARun(player);
    ASSERT_TRUE(HearsReply(player, 2));
    EXPECT_THAT(player.Reported("NetInfo"), ElementsAre("error", "error"));
}

TEST_F(MenuRequest, ToASilentServerHoldsNothingUpAndALateReplyFindsItsMenuGone) {
    LoopbackServer server;
    // Nothing of the reply is sent until Release, so the whole run is played with the request
    // open.
    server.Answer(kFlagsPath, {.body = "1,1", .holdAfter = 0});
    GamePlayer player({}, ServedBy(server.address()));
    PlayARun(player);
    // Both requests must have reached the server before the menu is left. The replies released
    // later then belong to menus that no longer exist, and both are still reported.
    ASSERT_TRUE(RunFramesUntil([&] { return server.received().size() == 2; }));
    player.Use("MenuManager.GoToHeroSelect");
    EXPECT_THAT(player.Events("NetInfo"), IsEmpty());

    server.Release();
    EXPECT_TRUE(HearsReply(player, 2));
}

TEST(Menu, PulsesItsButtonsInTurnAndLeavesThemAtTheirSize) {
    GamePlayer player;
    const auto scale = [&](const char* name) { return player.Find(name).transform().localScale.x; };
    // Play comes again at the end to show that the round starts over.
    for (const char* button : {"Play", "Heroes", "Shop", "FreeDiamond", "Play"}) {
        player.WaitUntil([&] { return scale(button) > 1.1f; }, 4);
        // Longer than the 0.25 s of a punch, so the button must be back at exactly 1 and not just
        // near it.
        player.Step(0.3);
        EXPECT_FLOAT_EQ(scale(button), 1);
    }
}

TEST(Menu, LeftAloneDrawsNothingButItsPulsesAndThoseAtEveryFrameAroundTheirButtonsAlone) {
    GamePlayer player;
    UseOffscreenContext();
    // As far as a punch swells a button, from the lower left as the drawing counts.
    std::vector<Rect> reaches;
    for (const char* button : {"Play", "Heroes", "Shop", "FreeDiamond"}) {
        const Rect rect = player.RectOf(button);
        const Vector2 room = rect.size() * 0.25f;
        // RectOf counts from the top and the drawing from the bottom. A button from 100 to 150 on
        // a screen 1000 high has its lower edge at 1000 - 150 = 850.
        const Vector2 low{rect.x, screen::size().y - rect.max().y};
        reaches.push_back(Rect::Between(low - room, low + rect.size() + room));
    }
    // One pass over the buttons, each punched for 0.25 s, and the rest between passes. The first
    // puts the pictures into the atlas at each size that the punches give them.
    constexpr double kPass = 6;
    // 0.25 s at 60 frames a second is 15 frames for each of the four buttons, 60 in all.
    constexpr int kFramesOfPunches = 4 * 15;
    const auto pass = [&](const std::function<void(double time)>& drawn) {
        for (double time = 0; time < kPass; time += Driver::kFrameTime) {
            player.Step(Driver::kFrameTime);
            // A frame counts only if something was drawn, so the rests between punches add
            // nothing.
            if (render::DrawFrame()) drawn(time);
        }
    };
    pass([](double) {});
    int drawn = 0;
    pass([&](double time) {
        ++drawn;
        const Rect changed = render::statistics().changed;
        EXPECT_TRUE(
            std::any_of(reaches.begin(), reaches.end(),
                        [&](const Rect& reach) { return reach.Intersection(changed) == changed; }))
            << changed.x << ", " << changed.y << " at " << time << " s";
    });
    // The margin amounts to one frame for each punch.
    EXPECT_NEAR(drawn, kFramesOfPunches, 4);
}

TEST(Menu, TheFreeDiamondCostsOneVideoHoweverOftenItIsPressedAndIsSavedBeforeItIsCollected) {
    GamePlayer player;
    player.Hammer("FreeDiamond");
    EXPECT_EQ(player.videosAskedFor(), 1u);
    EXPECT_EQ(player.TextOf("GiftWindow/Diamonds"), "x1");
    EXPECT_FALSE(player.Sees("GiftWindow/Coins"));
    // The diamond is saved as soon as the video has been watched, while the wallet goes on showing
    // 0 until Collect.
    EXPECT_EQ(player.Saved("diamends"), 1);
    EXPECT_EQ(player.TextOf("Wallet/Diamonds"), "0");

    player.Hammer("Collect");
    EXPECT_EQ(player.Saved("diamends"), 1);
    EXPECT_EQ(player.TextOf("Wallet/Diamonds"), "1");
}

TEST(Menu, AVideoThatIsAnsweredAfterItsSceneHasGoneGivesNothingAndBlocksNoOther) {
    GamePlayer player;
    // The video is asked for and the scene left before its answer comes. The second request
    // further down shows that the unanswered one does not stand in its way.
    player.Click("PunchScaleGroup.ClickAd");
    player.Use("MenuManager.GoToHeroSelect");
    EXPECT_FALSE(player.Sees("GiftWindow"));

    player.Use("HeroSelectManager.Back");
    player.Use("PunchScaleGroup.ClickAd");
    EXPECT_TRUE(player.Sees("GiftWindow"));
}

TEST(Menu, AReleaseOffersNeitherTheGrantNorThePedlar) {
    // The default launch mode is the one without testers' tools; the grant's own test has to ask
    // for Developing.
    GamePlayer player;
    EXPECT_FALSE(inspection::FindButton("MenuManager.DebugCommand"));
    player.StartRun();
    EXPECT_FALSE(inspection::FindButton("GameUI.ClickGameShop"));
}

TEST(Menu, TheTestersGrantComesWithEveryTwoHundredthPress) {
    GamePlayer player({{"coins", 0}}, {.mode = LaunchMode::Developing});
    for (int grants = 0; grants < 2; ++grants) {
        // 199 presses give nothing and the 200th gives 30000 coins and 3000 diamonds. The second
        // round shows that the count starts again, and only the presses that grant are reported.
        for (int press = 1; press < 200; ++press) player.Click("MenuManager.DebugCommand");
        EXPECT_EQ(player.Saved("coins"), grants * 30000);
        player.Click("MenuManager.DebugCommand");
    }
    EXPECT_EQ(player.Saved("coins"), 60000);
    EXPECT_EQ(player.Saved("diamends"), 6000);
    EXPECT_THAT(player.Reported("debugcommand"), ElementsAre("1", "1"));
}

TEST(Wallet, SavesEveryChangeWithoutAFloorAndFlashesItsDirection) {
    GamePlayer player({{"coins", 30}});
    const Text& counter = player.Find("Wallet/Coins/Amount").Require<Text>();
    EXPECT_EQ(counter.text, "30");
    // The first change takes 30 to -20, below zero. The second changes nothing, so the number
    // stays, but it still flashes, in the colour of a gain.
    for (const int change : {-50, 0}) {
        CoinManager::Instance().ModifyUserCoins(change);
        EXPECT_EQ(player.Saved("coins"), -20);
        EXPECT_EQ(counter.text, "-20");
        // The counter is near its largest about 0.1 s into the flash. The further 0.2 s below let
        // it die down before the next change.
        player.Step(0.1);
        EXPECT_NEAR(counter.color.g, (change < 0 ? colors::kRed : colors::kYellow).g, 0.05);
        EXPECT_NEAR(counter.color.b, 0, 0.05);
        EXPECT_NEAR(counter.transform().localScale.x, 1.25, 0.02);
        player.Step(0.2);
    }

    // AddCoins puts its number on the counter as it is, 7 and not -13, and leaves the saved coins
    // alone.
    CoinManager::Instance().AddCoins(7);
    EXPECT_EQ(counter.text, "7");
    EXPECT_EQ(player.Saved("coins"), -20);
}

TEST(Wallet, OverlappingPulsesEndAtTheRestingSize) {
    GamePlayer player;
    const Text& counter = player.Find("Wallet/Diamonds/Amount").Require<Text>();
    // An uneven size other than 1 shows that the pulses return to the counter's own x, on all
    // three axes, and not to a fixed size.
    counter.transform().localScale = {2, 1, 1};
    for (int pulse = 0; pulse < 30; ++pulse) {
        CoinManager::Instance().ModifyUserDiamends(1);
        // The pauses run from 0 to 0.14 s, so new pulses start while earlier ones are still going,
        // some within the same frame.
        player.Step(0.02 * (pulse % 8));
    }
    player.Step(0.5);
    EXPECT_EQ(counter.transform().localScale, (Vector3{2, 2, 2}));
    EXPECT_EQ(counter.color, colors::kWhite);
}

}  // namespace
}  // namespace tamberlode
