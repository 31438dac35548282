#include "game/screens/game_ui.h"

#include "game/battle/battle_temp_repository.h"
#include "game/fx/flash.h"
#include "game/screens/back_window.h"
#include "game/screens/character_window.h"
#include "game/screens/game_shop.h"

namespace tamberlode {

void GameUI::Start() {
    BattleTempData& run = currentRun();
    _starText->text = ToText(run.GetCurrentStar());
    _coinText->text = ToText(run.GetCurrentCoin());
    run.currentStarChanged += {this, &GameUI::StarChange};
    run.currentCoinChanged += {this, &GameUI::CoinChange};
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
    UIManager::OpenUIWindow<GameCharacterWindow>();
}

void GameUI::ClickGameShop() {
    UIManager::OpenUIWindow<GameShopWindow>();
}

void GameUI::CliclBack() {
    UIManager::OpenUIWindow<BackWindow>();
}

}  // namespace tamberlode
