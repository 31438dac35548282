// The next score rewards of one level. It is opened by name, with the level's id.
#pragma once

#include "engine/ui/text.h"
#include "game/data/level_sheets.h"
#include "game/screens/game_window.h"

namespace tamberlode {

class EndLessRewardItem final : public Component {
public:
    // The first two have a child "Text".
    Ref<SceneObject> coin;
    Ref<SceneObject> diamond;
    Ref<SceneObject> unlockText;
    ScoreReward reward;
    std::string levelId;
    int score = 0;
    Ref<SceneObject> rewardButton;  // shown once the best score has reached `score`
    Ref<Text> des;

    void Init(const std::string& level, int threshold, const ScoreReward& kindAndValue);
    void GetReward();

private:
    void Grant() const;

    DESCRIBE(EndLessRewardItem, Component, coin, diamond, unlockText, reward, levelId, score,
             rewardButton, des, GetReward)
};

class EndLessLevelRewardWindow final : public GameWindow {
public:
    Ref<SceneObject> itemContent;
    Ref<Text> tittle;
    Ref<Text> highScore;
    std::string levelid;

    void OnOpen() override;
    void ShowUI();
    void CloseWindow() { Close(); }

    DESCRIBE(EndLessLevelRewardWindow, GameWindow, itemContent, tittle, highScore, levelid,
             CloseWindow)
};

}  // namespace tamberlode
