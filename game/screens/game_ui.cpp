/*
 * Keeps two counters in step with the run: Start writes the present values and subscribes to the
 * change events, an event rewrites its text and flashes it, and Destroyed unsubscribes. The three
 * window buttons share one guard that asks the board first.
 */
#include "game/screens/game_ui.h"

#include "engine/scene/scene.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/map_manager.h"
#include "game/fx/flash.h"
#include "game/screens/back_window.h"
#include "game/screens/character_window.h"
#include "game/screens/game_shop.h"

namespace tamberlode {
namespace {

// Once the run's end has begun, its windows have nothing left to act on.
template <class Window>
void OpenWhileTheRunGoesOn() {
    // With no board in the scene the window still opens; what holds it back is a board that
    // reports the run's end.
    const MapManager* board = scene::FindComponent<MapManager>();
    if (board && board->isRunEnding()) return;
    UIManager::OpenUIWindow<Window>();
}

}  // namespace

void GameUI::Start() {
    BattleTempData& run = currentRun();
    _starText->text = ToText(run.GetCurrentStar());
    _coinText->text = ToText(run.GetCurrentCoin());
    run.currentStarChanged += {this, &GameUI::StarChange};
    run.currentCoinChanged += {this, &GameUI::CoinChange};
    // Measured once, here, and handed to Flash later: a scale read during a flash could be one
    // that has already grown.
    orignStar = _starText->transform().localScale.x;
    orignCoin = _coinText->transform().localScale.x;
}

void GameUI::Destroyed() {
    currentRun().currentStarChanged -= {this, &GameUI::StarChange};
    currentRun().currentCoinChanged -= {this, &GameUI::CoinChange};
}

void GameUI::StarChange(int star) {
    _starText->text = ToText(star);
    Flash(*_starText, colors::kYellow, kCounterGrowth, orignStar);
}

void GameUI::CoinChange(int coin) {
    _coinText->text = ToText(coin);
    Flash(*_coinText, colors::kYellow, kCounterGrowth, orignCoin);
}

void GameUI::ClickCharacter() {
    OpenWhileTheRunGoesOn<GameCharacterWindow>();
}

void GameUI::ClickGameShop() {
    OpenWhileTheRunGoesOn<GameShopWindow>();
}

void GameUI::CliclBack() {
    OpenWhileTheRunGoesOn<BackWindow>();
}

}  // namespace tamberlode
