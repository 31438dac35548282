/*
 * Trades diamonds for coins and pays for watched videos. Both ways end in GiftWindow::Give, which
 * credits the wallet first and then opens the window that shows the amount. Closing the shop leads
 * on to the offer of coins for a video, if one is available.
 */
#include "game/screens/shop_windows.h"

#include "framework/sdk/sdk_manager.h"
#include "game/data/card_data_manager.h"
#include "game/data/coin_manager.h"
#include "game/data/texts.h"
#include "game/screens/video.h"

namespace tamberlode {
namespace {

struct Exchange {
    int id;
    int diamonds;
    int coins;
};
// The larger offers pay more for each diamond: 200, 300 and 400 coins.
constexpr Exchange kExchanges[] = {{1, 1, 200}, {2, 10, 3000}, {3, 30, 12000}};

constexpr int kCoinsForAVideo = 200;

// A watched video replaces the window by a gift.
void GiveForVideo(GameWindow& window, int type, int number) {
    // The type and number are captured by value, because the answer can come after this function
    // has returned.
    const auto give = [type, number](GameWindow& asker, bool watched) {
        if (!watched) return;
        asker.Close();
        GiftWindow::Give(type, number);
    };
    video::Ask(window, {&window, give});
}

}  // namespace

void ShopWindow::OnOpen() {
    SDKManager::Custom("Shop", "ShopOpen");
    adDiamondItem->SetActive(video::IsAvailable());
}

void ShopWindow::ClickBuyCoin(int id) {
    CoinManager& wallet = CoinManager::Instance();
    for (const Exchange& offer : kExchanges) {
        // An unknown id and too few diamonds both end in the message below. With 9 diamonds, offer
        // 2 is passed over; with 10 it is taken.
        if (offer.id != id || wallet.GetUserDataDiamends() < offer.diamonds) continue;
        // The debit and the credit inside Give are grouped, so that the exchange is saved as a
        // whole.
        hub().userSettingsRepository->SaveTogether([&] {
            wallet.ModifyUserDiamends(-offer.diamonds);
            Close();
            GiftWindow::Give(GiftWindow::kCoins, offer.coins);
        });
        return;
    }
    UIManager::ShowMessage(Localised("ShopNotEnough"), kToastTime, ToastPositionEnum::low);
}

void ShopWindow::ClickFree() {
    GiveForVideo(*this, GiftWindow::kDiamonds, 1);
}

void ShopWindow::ClickClose() {
    Close();
    if (video::IsAvailable()) UIManager::OpenUIWindow<ADRewardCoinWindow>();
}

void ADRewardCoinWindow::ClickButton() {
    GiveForVideo(*this, GiftWindow::kCoins, kCoinsForAVideo);
}

void GiftWindow::Give(int type, int number) {
    CoinManager& wallet = CoinManager::Instance();
    if (type == kCoins) {
        wallet.CreditUserCoins(number);
    } else {
        wallet.CreditUserDiamends(number);
    }
    GiftWindow& gift = UIManager::OpenUIWindow<GiftWindow>();
    gift.type = type;
    gift.number = number;
    // The window may have loaded itself on opening, before its type and number were set, so it is
    // loaded again.
    gift.Load();
}

void GiftWindow::Load() {
    coinobj->SetActive(type == kCoins);
    diamondobj->SetActive(type != kCoins);
    (type == kCoins ? coin : diamond)->text = Format("x{0}", number);
}

// Adds nothing to the wallet: the total shown here already includes the gift.
void GiftWindow::ConfirmClick() {
    CoinManager& wallet = CoinManager::Instance();
    if (type == kCoins) {
        wallet.UpdateCoinText(wallet.GetUserDataCoins(), colors::kYellow);
    } else {
        wallet.UpdateDiamendText(wallet.GetUserDataDiamends(), colors::kYellow);
    }
    Close();
}

}  // namespace tamberlode
