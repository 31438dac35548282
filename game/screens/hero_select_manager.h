// Pages through the heroes, and unlocks, upgrades and chooses the one that is on show.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/data/card_sheets.h"
#include "game/data/user_settings_repository.h"
#include "game/screens/double_tap_guard.h"

namespace tamberlode {

class HeroSelectManager final : public Component {
public:
    void InitHeroSelect(const HeroTable_Data& record) { RefreshUI(record); }
    void RefreshUI(const HeroTable_Data& record);

    void Next();
    void Previous();
    // A player who cannot pay is shown the shop.
    void UnlockHero();
    void UpgradeHero();
    void Select();
    void Back();
    void ClickShop();

private:
    using Grant = void (UserSettingsRepository::*)(const std::string& heroId);

    void Created() override;

    bool isOwned() const;
    void ShowButtons() const;
    bool Buy(int price, Grant grant);
    void ReportAndRefresh(const char* event);

    Routine Change(int heroId);
    Routine Leave();

    int _currentHeroId = 0;   // while paging, the hero that is coming
    HeroTable_Data heroData;  // the hero on show
    DoubleTapGuard _purchases;

    Ref<Text> _heroDescription;
    Ref<Text> _heroName;
    Ref<Text> _heroAttack;
    Ref<Text> _heroHealth;
    Ref<Image> _heroImage;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
    Ref<CanvasGroup> _canvasGroup;
    // Each of these four has a price tag below it, whose figure is the text "UpgradeCost".
    Ref<SceneObject> upgreadCoinButton;
    Ref<SceneObject> upgreadDiamendButton;
    Ref<SceneObject> unlockCoinButton;
    Ref<SceneObject> unlockDiamendButton;
    Ref<SceneObject> selectButton;

    DESCRIBE(HeroSelectManager, Component, _currentHeroId, _heroDescription, _heroName, _heroAttack,
             _heroHealth, _heroImage, _leftButton, _rightButton, _canvasGroup, upgreadCoinButton,
             upgreadDiamendButton, unlockCoinButton, unlockDiamendButton, selectButton, Next,
             Previous, UnlockHero, UpgradeHero, Select, Back, ClickShop)
};

// Puts the chosen hero into the image of its object.
class ShowCurrentHero final : public Component {
    void Start() override;

    DESCRIBE(ShowCurrentHero, Component)
};

}  // namespace tamberlode
