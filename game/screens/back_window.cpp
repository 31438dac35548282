/*
 * Shows the run's coins on opening and leads out of the run: a watched video records the bonus and
 * leaves only the confirm button, and confirming ends the run and loads the menu.
 */
#include "game/screens/back_window.h"

#include "engine/scene/scene.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/texts.h"
#include "game/screens/video.h"

namespace tamberlode {

void BackWindow::OnOpen() {
    coinText->text = ToText(currentRun().GetCurrentCoin());
    coinTextMesh->text = Localised("DoubleCoin");
    adButton->SetActive(video::IsAvailable());
}

void BackWindow::ClickWatchVideo() {
    video::Ask(*this, {this, &BackWindow::DoubleCoins});
}

void BackWindow::DoubleCoins(bool watched) {
    if (!watched) return;
    const int coins = currentRun().GetCurrentCoin();
    coinText->text = Format("{0} * 2", coins);
    // The bonus is as large as the coins themselves: 30 coins show "30 * 2" and record 30.
    currentRun().adRewardCoin = coins;
    // Now the player can only leave, and a game closed before then must keep the bonus.
    BattleTempRepository::Instance().CreditRun();
    adButton->SetActive(false);
    cancelButton->SetActive(false);
    closeButton->SetActive(false);
}

void BackWindow::ClickConfirm() {
    // A second click while the window closes must not end the run twice.
    if (isClosing()) return;
    Close();
    BattleTempRepository::Instance().BattleEnd();
    GoToMenu();
}

void BackWindow::GoToMenu() {
    scene::Load("Menu");
}

}  // namespace tamberlode
