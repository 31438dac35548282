// The shell of a shop inside a run. It has no goods, and only the Developing mode leads to it.
#pragma once

#include "engine/ui/text.h"
#include "game/screens/game_window.h"

namespace tamberlode {

class GameShopWindow final : public GameWindow {
public:
    void CloseWindow() { Close(); }

    DESCRIBE(GameShopWindow, GameWindow, CloseWindow)
};

// What both of its panels show.
class GameShopPanel : public Component {
public:
    Ref<Text> TittleName;
    Ref<Text> CoastMoney;
    Ref<Text> lastStar;
    Ref<Text> lastCoin;

    void RefreshUI();
    void ConfirmBuy() {}
    static int NestBuySordMoney() { return 80; }

protected:
    GameShopPanel() = default;

    void Start() override { RefreshUI(); }

    DESCRIBE(GameShopPanel, Component, TittleName, CoastMoney, lastStar, lastCoin, ConfirmBuy)
};

class GameShopBuySord final : public GameShopPanel {
    DESCRIBE(GameShopBuySord, GameShopPanel)
};

class GameShopShow final : public GameShopPanel {
public:
    enum class ItemType { DunPai, Sord, Blood };

    Ref<SceneObject> Item;  // an inactive row with a button, to be copied
    Ref<SceneObject> content;

    void AddItem();
    void CreatUI() { AddItem(); }

private:
    void Start() override;

    DESCRIBE(GameShopShow, GameShopPanel, Item, content)
};

}  // namespace tamberlode
