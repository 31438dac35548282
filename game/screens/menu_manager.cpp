/*
 * Carries out the presses of two screens, mostly by loading a scene or opening a window. PlayGame
 * and GoToMenu close the run before they load, and ignore presses while a load is pending. The
 * coin video works in two steps: the request, then a callback that credits the run and retires the
 * button.
 */
#include "game/screens/menu_manager.h"

#include "engine/ui/button.h"
#include "framework/sdk/sdk_manager.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/coin_manager.h"
#include "game/data/texts.h"
#include "game/screens/select_level_window.h"
#include "game/screens/shop_windows.h"
#include "game/screens/video.h"

namespace tamberlode {
namespace {

constexpr int kPressesForGrant = 200;
constexpr int kGrantedCoins = 30000;
constexpr int kGrantedDiamonds = 3000;

}  // namespace

void MenuManager::GoToHeroSelect() {
    scene::Load("HeroSelect");
}

void MenuManager::OpenSelectLevelWindow() {
    UIManager::OpenUIWindow<SelectLevelWindow>();
}

void MenuManager::ClickShop() {
    UIManager::OpenUIWindow<ShopWindow>();
}

void MenuManager::PlayGame() {
    // A second press before the scene changes would otherwise end the run that the first one has
    // just started.
    if (scene::isLoadPending()) return;
    BattleTempRepository::Instance().BattleEnd();
    // The level is read after BattleEnd, so the run's Level has to survive that call for the same
    // level to be played again.
    BattleTempRepository::Instance().BattleStart(currentRun().Level);
    scene::Load("Game");
    SDKManager::Custom("PlayGame", PlayGameParameters());
}

void MenuManager::GoToMenu() {
    if (scene::isLoadPending()) return;
    BattleTempRepository::Instance().BattleEnd();
    scene::Load("Menu");
}

void MenuManager::InitiateCoinIncentiveAd() {
    if (video::Ask(*this, {this, &MenuManager::HandleShowResult})) {
        SDKManager::Custom("InitiateCoinIncentiveAd", "1");
    }
}

void MenuManager::HandleShowResult(bool ok) {
    if (!ok) return;
    // The reward equals the coins held at this moment: with 120 coins, 120 are noted. It is set
    // before CreditRun is called.
    currentRun().adRewardCoin = currentRun().GetCurrentCoin();
    BattleTempRepository::Instance().CreditRun();
    incentivizedAdText->Require<Text>().text = Localised("CoinAlreadyAdd");
    // Another video would grant nothing.
    Button* button = incentivizedAdText->GetComponentInParents<Button>();
    if (!button) throw NoneError("The coin video's text is on no button");
    button->interactable = false;
}

void MenuManager::DebugCommand() {
    if (++count < kPressesForGrant) return;
    count = 0;
    CoinManager::Instance().ModifyUserCoins(kGrantedCoins);
    CoinManager::Instance().ModifyUserDiamends(kGrantedDiamonds);
    SDKManager::Custom("debugcommand", "1");
}

}  // namespace tamberlode
