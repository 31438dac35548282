/*
 * Fills a panel with the hero's name, a price and the run's stars and coins, and adds three copies
 * of a template row to the list.
 */
#include "game/screens/game_shop.h"

#include "engine/ui/button.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/card_data_manager.h"

namespace tamberlode {
namespace {

constexpr int kRows = 3;

}  // namespace

void GameShopPanel::RefreshUI() {
    TittleName->text = hub().CurrentHero().name;
    CoastMoney->text = ToText(NestBuySordMoney());
    lastStar->text = ToText(currentRun().GetCurrentStar());
    lastCoin->text = ToText(currentRun().GetCurrentCoin());
}

void GameShopShow::Start() {
    // Copies go beside the template, under its own parent.
    content = Item->parent();
    RefreshUI();
    for (int row = 0; row < kRows; ++row) AddItem();
}

void GameShopShow::AddItem() {
    SceneObject& row = Instantiate(*Item, content.get());
    // The template is inactive, so a copy has to be switched on.
    row.SetActive(true);
    row.Require<Button>().onClick += [] {};
}

}  // namespace tamberlode
