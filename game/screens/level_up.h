// The two forms in which stars buy the hero a level for this run: a row, and a detailed panel.
#pragma once

#include "engine/ui/text.h"
#include "game/screens/double_tap_guard.h"

namespace tamberlode {

class LevelUpOffer : public Component {
public:
    // In stars: 2, 4, 6, ...
    static int NextLevelCost();

    virtual void RefreshUI() = 0;

protected:
    // A level may have been bought in the other form while this one was hidden.
    void Enabled() override { RefreshUI(); }
    // Without enough stars it does nothing.
    void Buy();
    // Puts the cost on the offer's price tag, and answers it.
    int PriceNextLevel();

private:
    DoubleTapGuard _purchases;
};

class GameCharacterPlayerItem final : public LevelUpOffer {
public:
    Ref<Text> StarText;
    Ref<Text> attackText;
    Ref<Text> healthText;
    Ref<Text> desText;

    void RefreshUI() override;
    void ClickUpgread() { Buy(); }

    DESCRIBE(GameCharacterPlayerItem, Component, StarText, attackText, healthText, desText,
             ClickUpgread)
};

class GameCharacterFun1 final : public LevelUpOffer {
public:
    Ref<Text> CharacterName;
    Ref<Text> MaxLevel;
    Ref<Text> preTextAttack;
    Ref<Text> preTextHealth;
    Ref<Text> preLevel;
    Ref<Text> nestTextAttack;
    Ref<Text> nestTextHealth;
    Ref<Text> nestLevel;
    Ref<Text> UpLevelNeedStar;
    Ref<Text> lastStar;
    Ref<Text> lastCoin;

    void RefreshUI() override;
    void ClickUpLevelButton() { Buy(); }

    DESCRIBE(GameCharacterFun1, Component, CharacterName, MaxLevel, preTextAttack, preTextHealth,
             preLevel, nestTextAttack, nestTextHealth, nestLevel, UpLevelNeedStar, lastStar,
             lastCoin, ClickUpLevelButton)
};

}  // namespace tamberlode
