/*
 * Shows one hero at a time and sells it or its next upgrade. Paging moves the id at once, then a
 * routine fades out, swaps the hero and fades in again. Unlocking and upgrading share Buy, which
 * asks the guard, checks the wallet and makes payment and gain in one save, after which the hero
 * is fetched again. Leaving stops a page change under way and loads the menu after a fade.
 */
#include "game/screens/hero_select_manager.h"

#include "engine/motion/tween.h"
#include "framework/sdk/sdk_manager.h"
#include "game/data/card_data_manager.h"
#include "game/data/coin_manager.h"
#include "game/data/pictures.h"
#include "game/data/texts.h"
#include "game/screens/price_tag.h"
#include "game/screens/shop_windows.h"

namespace tamberlode {
namespace {

using Currency = HeroRepository::Unlocktype;

constexpr float kFadeTime = 0.25f;
// A little longer than the 0.25 second fade, so that what follows happens once the screen is
// invisible.
constexpr Seconds kFadedOut{0.3f};

HeroTable_Data Fetch(const std::string& heroId) {
    return hub().HeroRepository->GetHeroWithUpgradesById(heroId);
}

// A value of 10 that grows by 2 gives "10(", then the localised label and 2 in green, then ")".
std::string WithGrowth(int value, int perLevel) {
    return Format("{0}(<color=#00ff00ff>{2}{1}</color>)", value, perLevel,
                  Localised("AttributeGrouth"));
}

void ShowPortrait(Image& image, const HeroTable_Data& hero) {
    image.sprite = pictures::Named(hero.sprite);
    // An image without a sprite would be a white square.
    image.SetEnabled(image.sprite != nullptr);
}

void Offer(SceneObject& button, bool shown, int price) {
    button.SetActive(shown);
    for (PriceTag* tag : button.GetComponentsInChildren<PriceTag>()) {
        // The tag judges by this number, not by its text, so both are set from the same price.
        tag->price = price;
        tag->figure->text = ToText(price);
    }
}

}  // namespace

void HeroSelectManager::Created() {
    // The menu's button lies where the upgrade's does.
    _purchases.NotePress();
    RefreshUI(Fetch(ToText(_currentHeroId)));
    SDKManager::Custom("PlayerOpen", "Select");
}

void HeroSelectManager::RefreshUI(const HeroTable_Data& record) {
    _currentHeroId = ParseInt(record.ID);
    // Has to be set before ShowButtons, which takes ownership, currency and costs from it.
    heroData = record;
    ShowButtons();
    _heroDescription->text = record.description;
    _heroName->text = record.name;
    _heroAttack->text = WithGrowth(record.attack, record.everyLevelAttack);
    _heroHealth->text = WithGrowth(record.health, record.everyLevelHealth);
    ShowPortrait(*_heroImage, record);
}

bool HeroSelectManager::isOwned() const {
    return hub().userSettingsRepository->HasHero(heroData.ID);
}

void HeroSelectManager::ShowButtons() const {
    // When this is empty, no currency comparison below holds and none of the four purchase buttons
    // is shown. Otherwise at most one is.
    const std::optional<Currency> currency = EnumFromName<Currency>(heroData.unlocktype);
    const bool owned = isOwned();
    // The cost doubles as a marker: kFullyUpgraded means that there is no next upgrade to sell.
    const bool upgradable = owned && heroData.nextUpgradeCost != HeroRepository::kFullyUpgraded;
    selectButton->SetActive(owned);
    Offer(*upgreadCoinButton, upgradable && currency == Currency::coin, heroData.nextUpgradeCost);
    Offer(*upgreadDiamendButton, upgradable && currency == Currency::diamond,
          heroData.nextUpgradeCost);
    Offer(*unlockCoinButton, !owned && currency == Currency::coin, heroData.unlockCost);
    Offer(*unlockDiamendButton, !owned && currency == Currency::diamond, heroData.unlockCost);
}

void HeroSelectManager::Next() {
    // Ids serve as positions from 0 up: with 5 heroes, paging stops at id 4.
    if (_currentHeroId < hub().HeroRepository->GetMaxHeros() - 1) {
        StartRoutine(Change(++_currentHeroId));
    }
}

void HeroSelectManager::Previous() {
    if (_currentHeroId != 0) StartRoutine(Change(--_currentHeroId));
}

void HeroSelectManager::UnlockHero() {
    // Ownership is tested before Buy, so an unlocked hero is not paid for twice.
    if (isOwned() || !Buy(heroData.unlockCost, &UserSettingsRepository::UnlockHero)) return;
    ReportAndRefresh("UnlockHero");
}

void HeroSelectManager::UpgradeHero() {
    if (!isOwned() || heroData.nextUpgradeCost == HeroRepository::kFullyUpgraded) return;
    if (!Buy(heroData.nextUpgradeCost, &UserSettingsRepository::Upgrade)) return;
    ReportAndRefresh("UpgradeHero");
}

// Answers true once the price is paid and the grant made. A price that is not in coins is taken in
// diamonds. When the balance falls short, the shop opens and nothing is charged.
bool HeroSelectManager::Buy(int price, Grant grant) {
    if (!_purchases.Admit()) return false;
    CoinManager& wallet = CoinManager::Instance();
    const bool inCoins = heroData.unlocktype == EnumName(Currency::coin);
    if ((inCoins ? wallet.GetUserDataCoins() : wallet.GetUserDataDiamends()) < price) {
        ClickShop();
        return false;
    }
    const auto modify = inCoins ? &CoinManager::ModifyUserCoins : &CoinManager::ModifyUserDiamends;
    UserSettingsRepository& save = *hub().userSettingsRepository;
    // Payment and grant run inside one SaveTogether, so they belong to the same save. The wallet
    // takes a signed change: a price of 50 is passed as -50.
    save.SaveTogether([&] {
        (wallet.*modify)(SaturatingSubtract(0, price));
        (save.*grant)(heroData.ID);
    });
    return true;
}

void HeroSelectManager::ReportAndRefresh(const char* event) {
    SDKManager::Custom(event, heroData.ID);
    // heroData is a copy from before the purchase; fetching again brings the new values, cost and
    // buttons.
    RefreshUI(Fetch(heroData.ID));
}

void HeroSelectManager::Select() {
    if (!isOwned()) return;
    hub().userData().currentHeroId = heroData.ID;
    hub().userSettingsRepository->SaveOrTell();
    Back();
}

void HeroSelectManager::Back() {
    // A page change left running would fade the screen back in and enable the arrows again while
    // the player is leaving.
    StopAllRoutines();
    StartRoutine(Leave());
}

void HeroSelectManager::ClickShop() {
    UIManager::OpenUIWindow<ShopWindow>();
}

Routine HeroSelectManager::Change(int heroId) {
    // The arrows stay off until the new hero has faded in, about 0.55 seconds, so that they do not
    // start a second change over this one.
    _leftButton->SetEnabled(false);
    _rightButton->SetEnabled(false);
    tween::Fade(*_canvasGroup, 0, kFadeTime);
    co_await kFadedOut;

    // Until this point heroData is still the old hero, so a purchase pressed during the fade-out
    // applies to the hero that the player sees.
    RefreshUI(Fetch(ToText(heroId)));
    tween::Fade(*_canvasGroup, 1, kFadeTime);
    co_await Seconds{kFadeTime};

    SDKManager::Custom("SelectHero", ToText(heroId));
    _leftButton->SetEnabled(true);
    _rightButton->SetEnabled(true);
}

Routine HeroSelectManager::Leave() {
    // Nothing more is pressed, nor a window opened that would follow the player to the menu.
    for (Button* button : scene::FindComponents<Button>()) button->SetEnabled(false);
    tween::Fade(*_canvasGroup, 0, kFadeTime);
    co_await kFadedOut;
    scene::Load("Menu");
}

void ShowCurrentHero::Start() {
    ShowPortrait(Require<Image>(), hub().CurrentHero());
}

}  // namespace tamberlode
