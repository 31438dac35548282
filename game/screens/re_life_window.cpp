/*
 * Turns the player's choice into one call of the callback: 1 health for a watched video, or the
 * hero's full health at the run's level for 5 diamonds. Both offers finish in Answer, which calls
 * back and then closes.
 */
#include "game/screens/re_life_window.h"

#include "game/battle/battle_temp_repository.h"
#include "game/data/card_data_manager.h"
#include "game/data/coin_manager.h"
#include "game/data/growth.h"
#include "game/screens/video.h"

namespace tamberlode {
namespace {

constexpr int kHealthForAVideo = 1;
constexpr int kDiamondsForFullHealth = 5;

}  // namespace

void ReLifeWindow::ClickAddOneHealth() {
    const auto answer = [](ReLifeWindow& window, bool watched) {
        window.Answer(watched, kHealthForAVideo);
    };
    video::Ask(*this, {this, answer});
}

void ReLifeWindow::CLickAddMaxHealth() {
    CoinManager& wallet = CoinManager::Instance();
    // Checked before paying, because Answer would drop the choice and the diamonds would be spent
    // for nothing.
    if (!canAnswer() || wallet.GetUserDataDiamends() < kDiamondsForFullHealth) return;
    wallet.ModifyUserDiamends(-kDiamondsForFullHealth);
    const HeroTable_Data hero = hub().CurrentHero();
    Answer(true, Grown(hero.health, hero.everyLevelHealth, currentRun().GetCurrentLevel()));
}

void ReLifeWindow::Answer(bool ok, int health) {
    // A video's reply may come after the window has begun to close; it is dropped here.
    if (!canAnswer()) return;
    watchCallback(ok, health);
    Close();
}

}  // namespace tamberlode
