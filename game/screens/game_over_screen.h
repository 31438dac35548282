// Fills the texts of the game-over screen. The run is still open, though the save already holds
// it; the best score shown is the one from before it. The screen's buttons are the MenuManager's.
#pragma once

#include "engine/core/value.h"
#include "engine/ui/text.h"

namespace tamberlode {

class GameOverScreenInitializer final : public Component {
public:
    Ref<SceneObject> coinsLastRoundText;
    Ref<SceneObject> incentivizedCoinsText;
    Ref<Text> text;  // the best score

private:
    void Start() override;
    void ShowBestScore(const Args&);

    DESCRIBE(GameOverScreenInitializer, Component, coinsLastRoundText, incentivizedCoinsText, text)
};

}  // namespace tamberlode
