#include "game/data/coin_manager.h"

#include "engine/scene/clock.h"
#include "game/data/card_data_manager.h"
#include "game/fx/flash.h"

namespace tamberlode {
namespace {

// A flash is over after this long, even in frames of the greatest length.
constexpr double kLongestFlash = 1;

int ChangeAndSave(int UserData::*balance, int change) {
    const CardDataManager& hub = CardDataManager::instance();
    int& amount = hub.userData().*balance;
    amount = SaturatingAdd(amount, change);
    hub.userSettingsRepository->SaveOrTell();
    return amount;
}

Color ColorOf(int change) {
    return change < 0 ? colors::kRed : colors::kYellow;
}

}  // namespace

void CoinManager::Created() {
    if (_coinText) _coinText->text = ToText(GetUserDataCoins());
    if (_diamendText) _diamendText->text = ToText(GetUserDataDiamends());
}

void CoinManager::ModifyUserCoins(int coinValue) {
    UpdateCoinText(ChangeAndSave(&UserData::coins, coinValue), ColorOf(coinValue));
}

void CoinManager::ModifyUserDiamends(int diamendValue) {
    UpdateDiamendText(ChangeAndSave(&UserData::diamends, diamendValue), ColorOf(diamendValue));
}

void CoinManager::CreditUserCoins(int coinValue) {
    ChangeAndSave(&UserData::coins, coinValue);
}

void CoinManager::CreditUserDiamends(int diamendValue) {
    ChangeAndSave(&UserData::diamends, diamendValue);
}

int CoinManager::GetUserDataCoins() const {
    return hub().userData().coins;
}

int CoinManager::GetUserDataDiamends() const {
    return hub().userData().diamends;
}

void CoinManager::AddCoins(int value) {
    UpdateCoinText(Coins = SaturatingAdd(Coins, value), colors::kYellow);
}

void CoinManager::AddDiamends(int value) {
    UpdateDiamendText(Diamends = SaturatingAdd(Diamends, value), colors::kYellow);
}

void CoinManager::Pulse::Show(Text* counter, int value, Color color) {
    if (!counter) return;
    counter->text = ToText(value);
    if (clock::time() - lastStart >= kLongestFlash)
        restingScale = counter->transform().localScale.x;
    lastStart = clock::time();
    Flash(*counter, color, kCounterGrowth, restingScale);
}

}  // namespace tamberlode
