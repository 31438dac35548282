// The list of levels, from 10001 upwards.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/game_window.h"

namespace tamberlode {

class SelectEndlessLevelItem final : public Component {
public:
    Ref<Text> dilao;
    Ref<Text> dilaoDes;
    Ref<Button> button;  // disabled while the level is locked
    Ref<SceneObject> padlock;
    std::string endlessLevelId;

    void Init(const std::string& id);
    // Opens the level's rewards.
    void BoxClick();

    DESCRIBE(SelectEndlessLevelItem, Component, dilao, dilaoDes, button, padlock, endlessLevelId,
             BoxClick)
};

class SelectLevelWindow final : public GameWindow {
public:
    std::vector<Ref<SelectEndlessLevelItem>> selectItems;

    void OnOpen() override;
    // The rewards that have hidden it may have opened a level.
    void Show() override;
    // Starts a run. The lock is the button's business.
    void ClickLevel(int level);
    void CloseWindow() { Close(); }
    // Each item must have a row of the sheet, and its button must enter that level.
    void Validate() const override;

    DESCRIBE(SelectLevelWindow, GameWindow, selectItems, ClickLevel, CloseWindow)
};

// What analytics is told of the player whenever a run starts.
Json::Map PlayGameParameters();

}  // namespace tamberlode
