// The buttons of the menu and of the game-over screen.
#pragma once

#include "engine/scene/scene_object.h"

namespace tamberlode {

class MenuManager final : public Component {
public:
    Ref<SceneObject> incentivizedAdText;

    void GoToHeroSelect();
    void OpenSelectLevelWindow();
    void ClickShop();

    // The game-over screen's. The first two end the run.
    void PlayGame();
    void GoToMenu();
    void InitiateCoinIncentiveAd();
    void HandleShowResult(bool ok);

    // The tester's grant: every 200th call fills the wallet.
    void DebugCommand();

private:
    int count = 0;

    DESCRIBE(MenuManager, Component, incentivizedAdText, count, GoToHeroSelect,
             OpenSelectLevelWindow, ClickShop, PlayGame, GoToMenu, InitiateCoinIncentiveAd,
             DebugCommand)
};

}  // namespace tamberlode
