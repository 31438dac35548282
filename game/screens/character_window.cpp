/*
 * Fills the window with one player row and a row for each waiting bonus. A BonusRow asks for a
 * video, and Claim then takes the bonus off the run's list, adds it to the run and closes the
 * window through closeBack.
 */
#include "game/screens/character_window.h"

#include "game/data/texts.h"
#include "game/screens/level_up.h"
#include "game/screens/list_rows.h"
#include "game/screens/video.h"

namespace tamberlode {

void GameCharacterWindow::OnOpen() {
    const auto addBonuses = [&](const char* templateName, const std::vector<int>& amounts) {
        for (const int amount : amounts) {
            AddRow<BonusRow>(templateName, *itemContent)
                .SetValue(amount, {this, &GameCharacterWindow::CallBack});
        }
    };
    AddRow<GameCharacterPlayerItem>("GameCharactrerPlayerItem", *itemContent);
    addBonuses("GameCharactrerADRandomStar", currentRun().adStars);
    addBonuses("GameCharactrerADRandomCoin", currentRun().adCoins);
}

void BonusRow::SetValue(int number, const Callback<void()>& close) {
    currentNumber = number;
    closeBack = close;
    randomCoinText->text = Format(" x {0}", number);
    desText->text = Localised(_kind.descriptionKey);
}

void BonusRow::ClickGetReward() {
    video::Ask(*this, {this, &BonusRow::Claim});
}

void BonusRow::Claim(bool watched) {
    BattleTempData& run = currentRun();
    // A reference, so that the erase below changes the run itself.
    std::vector<int>& waiting = run.*_kind.waiting;
    // Found by amount, not by place. Equal amounts are interchangeable, and only one goes: 5, 5
    // leaves 5. A bonus no longer on the list gives nothing.
    const auto bonus = std::find(waiting.begin(), waiting.end(), currentNumber);
    if (!watched || bonus == waiting.end()) return;
    waiting.erase(bonus);
    (run.*_kind.add)(currentNumber);
    closeBack();
    UIManager::ShowMessage(Localised(_kind.toastKey, currentNumber), kToastTime,
                           ToastPositionEnum::high);
}

}  // namespace tamberlode
