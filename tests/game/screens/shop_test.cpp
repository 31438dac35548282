/*
 * Checks the shop on the menu: exchanging diamonds for coins, the refusal when there are too few,
 * and the free gifts for a watched video. Tests compare the saved values with the wallet on show,
 * since a purchase is saved at once and shown only when the gift is collected. Closing the shop
 * brings up a second window that offers coins for a video, and several tests go through it.
 */
#include "tests/game/screens/game_player.h"

namespace tamberlode {
namespace {

TEST(Shop, EachExchangeCostsAndGivesWhatItsRowSaysInOneSaveAndTheGiftOnlyShowsTheCoins) {
    // 41 is 1 + 10 + 30, so the last purchase is made with exactly its price and leaves 0.
    GamePlayer player({{"diamends", 41}});
    const struct {
        std::string row;
        int diamonds;
        int coins;
    } offers[] = {{"Handful", 1, 200}, {"Sack", 10, 3000}, {"Chest", 30, 12000}};
    int diamonds = 41;
    int coins = 0;
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.row);
        player.Use("MenuManager.ClickShop");
        EXPECT_EQ(player.TextOf(offer.row + "/Price"), std::to_string(offer.diamonds));
        EXPECT_EQ(player.TextOf(offer.row + "/Amount"), std::to_string(offer.coins));
        player.Hammer(offer.row + "/Buy");
        // The running total is lowered inside the check, while coins is raised only at Collect, so
        // the lines between can compare the wallet with the old sum.
        EXPECT_EQ(player.Saved("diamends"), diamonds -= offer.diamonds);
        EXPECT_EQ(player.Saved("coins"), coins + offer.coins);
        EXPECT_EQ(player.TextOf("Wallet/Coins"), ToText(coins));
        player.Hammer("Collect");
        EXPECT_EQ(player.TextOf("Wallet/Coins"), ToText(coins += offer.coins));
        EXPECT_EQ(player.Saved("coins"), coins);
    }
}

TEST(Shop, WithTooFewDiamondsItSaysSoAndStaysOpen) {
    GamePlayer player({{"diamends", 9}});
    player.Use("MenuManager.ClickShop");
    // The Sack costs 10, one more than there is.
    player.Choose("Sack/Buy");
    EXPECT_EQ(player.TextOf("ToastWindow"), "Diamonds Not Enough");
    EXPECT_TRUE(player.Sees("ShopWindow"));
    EXPECT_EQ(player.Saved("diamends"), 9);
}

TEST(Shop, OnlyAWatchedVideoGivesTheFreeDiamondOrTheFreeCoins) {
    GamePlayer player;
    // Tries a skipped, a failed and a finished video on the same window, which has to stay open
    // until the last. That makes three videos for each window and 6 in all, as the two quick
    // presses on the last ask for one.
    const auto watchAtLast = [&](const std::string& window, const char* member, int saved) {
        for (const VideoScript script : {VideoScript::Skipped, VideoScript::Failed}) {
            ad_stage::SetScript(script);
            player.Choose(window + "/Watch");
            EXPECT_TRUE(player.Sees(window));
        }
        ad_stage::SetScript(VideoScript::Finished);
        player.Hammer(window + "/Watch");
        EXPECT_EQ(player.Saved(member), saved);
        player.Choose("Collect");
        EXPECT_FALSE(player.Sees(window));
    };
    player.Use("MenuManager.ClickShop");
    watchAtLast("ShopWindow", "diamends", 1);
    player.Use("MenuManager.ClickShop");
    // Closing the shop opens the window with the free coins, which the next call works on.
    player.Hammer("ShopWindow/Close");
    watchAtLast("ADRewardCoinWindow", "coins", 200);

    EXPECT_EQ(player.videosAskedFor(), 6u);
    EXPECT_EQ(player.Saved("diamends"), 1);
    EXPECT_EQ(player.Saved("coins"), 200);
}

TEST(Shop, AnAnswerThatComesWhileItsWindowClosesOrAfterThatTouchesNothing) {
    GamePlayer player;
    // Closing at once and closing 0.2 s after the video was asked for let the answer arrive at two
    // different points of the closing.
    for (const double pause : {0.0, 0.2}) {
        player.Use("MenuManager.ClickShop");
        player.Use("ShopWindow.ClickClose");
        player.Click("ADRewardCoinWindow.ClickButton");
        player.Step(pause);
        player.Use("ADRewardCoinWindow.CloseWindow");
        EXPECT_FALSE(player.Sees("GiftWindow"));
    }
    EXPECT_EQ(player.videosAskedFor(), 2u);
}

TEST(Shop, WithoutAVideoItOffersNothingFree) {
    GamePlayer player;
    ad_stage::SetScript(VideoScript::None);
    player.Use("MenuManager.ClickShop");
    EXPECT_FALSE(player.Sees("ShopWindow/FreeDiamond"));
    // With no video to offer, no window for free coins follows the shop, and the backdrop goes as
    // well.
    player.Use("ShopWindow.ClickClose");
    EXPECT_FALSE(player.Sees("Backdrop"));
}

}  // namespace
}  // namespace tamberlode
