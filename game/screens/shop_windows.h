// The shop, the offer of free coins that follows it, and the gift through which both pay.
#pragma once

#include "engine/ui/text.h"
#include "game/screens/game_window.h"

namespace tamberlode {

class ShopWindow final : public GameWindow {
public:
    Ref<SceneObject> adDiamondItem;

    void OnOpen() override;

    // Exchanges diamonds for coins; the offers are 1, 2 and 3.
    void ClickBuyCoin(int id);
    void ClickFree();
    void ClickClose();

    DESCRIBE(ShopWindow, GameWindow, adDiamondItem, ClickBuyCoin, ClickFree, ClickClose)
};

class ADRewardCoinWindow final : public GameWindow {
public:
    void ClickButton();
    void CloseWindow() { Close(); }

    DESCRIBE(ADRewardCoinWindow, GameWindow, ClickButton, CloseWindow)
};

// Shows an amount that is already in the wallet; it arrives on the wallet's counter when the player
// collects it. The window has no other way to close.
class GiftWindow final : public GameWindow {
public:
    static constexpr int kCoins = 0;
    static constexpr int kDiamonds = 1;

    int type = kCoins;  // anything else is diamonds
    int number = 0;
    Ref<Text> coin;
    Ref<Text> diamond;
    Ref<SceneObject> coinobj;
    Ref<SceneObject> diamondobj;

    // Credits and saves the gift at once, so that nothing is lost while the window waits, and
    // opens the window.
    static void Give(int type, int number);

    void OnOpen() override { Load(); }
    void Load();
    void ConfirmClick();

    DESCRIBE(GiftWindow, GameWindow, type, number, coin, diamond, coinobj, diamondobj, ConfirmClick)
};

}  // namespace tamberlode
