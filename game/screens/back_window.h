// Asks before the player leaves a run, and offers to double its coins for a video.
#pragma once

#include "engine/ui/text.h"
#include "game/screens/game_window.h"

namespace tamberlode {

class BackWindow final : public GameWindow {
public:
    Ref<Text> coinText;
    Ref<Text> coinTextMesh;  // the label of the offer
    Ref<SceneObject> adButton;
    Ref<SceneObject> confirmButton;
    Ref<SceneObject> cancelButton;
    Ref<SceneObject> closeButton;  // cancels too

    void OnOpen() override;

    // After the video the player can only leave.
    void ClickWatchVideo();
    void ClickCancel() { Close(); }
    // Ends the run.
    void ClickConfirm();
    void GoToMenu();

private:
    void DoubleCoins(bool watched);

    DESCRIBE(BackWindow, GameWindow, coinText, coinTextMesh, adButton, confirmButton, cancelButton,
             closeButton, ClickWatchVideo, ClickCancel, ClickConfirm)
};

}  // namespace tamberlode
