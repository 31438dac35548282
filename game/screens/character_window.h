// Where stars buy levels, and the bonuses of opened chests are collected for a video each.
#pragma once

#include "engine/ui/text.h"
#include "game/battle/battle_temp_repository.h"
#include "game/screens/game_window.h"

namespace tamberlode {

class GameCharacterWindow final : public GameWindow {
public:
    Ref<SceneObject> itemContent;

    void OnOpen() override;
    void CallBack() { Close(); }
    void CloseWindow() { Close(); }

    DESCRIBE(GameCharacterWindow, GameWindow, itemContent, CloseWindow)
};

// One bonus. Only a watched video uses it up.
class BonusRow : public Component {
public:
    Ref<Text> randomCoinText;
    Ref<Text> desText;
    int currentNumber = 0;
    Callback<void()> closeBack;

    void SetValue(int number, const Callback<void()>& close);
    void ClickGetReward();

protected:
    // What differs between stars and coins.
    struct Kind {
        std::vector<int> BattleTempData::*waiting;
        void (BattleTempData::*add)(int);
        const char* descriptionKey;
        const char* toastKey;
    };

    explicit BonusRow(Kind kind) : _kind(kind) {}

private:
    void Claim(bool watched);

    Kind _kind;

    DESCRIBE(BonusRow, Component, randomCoinText, desText, currentNumber, ClickGetReward)
};

class GameCharacterRandomStar final : public BonusRow {
public:
    GameCharacterRandomStar()
        : BonusRow({&BattleTempData::adStars, &BattleTempData::AddStar, "adgamestar",
                    "gameadgetstar"}) {}

    DESCRIBE(GameCharacterRandomStar, BonusRow)
};

class GameCharacterRandomCoin final : public BonusRow {
public:
    GameCharacterRandomCoin()
        : BonusRow({&BattleTempData::adCoins, &BattleTempData::AddCoin, "adgamecoin",
                    "gameadgetcoin"}) {}

    DESCRIBE(GameCharacterRandomCoin, BonusRow)
};

}  // namespace tamberlode
