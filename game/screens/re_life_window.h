// Offers a fallen hero another life.
#pragma once

#include "game/screens/game_window.h"

namespace tamberlode {

class ReLifeWindow final : public GameWindow {
public:
    // Set by the board, and called once with the player's choice. Without it the window stays.
    Callback<void(bool ok, int health)> watchCallback;

    // For a video; one that is skipped or fails counts as giving up.
    void ClickAddOneHealth();
    // For diamonds.
    void CLickAddMaxHealth();
    void CloseWindow() { Answer(false, 0); }

private:
    bool canAnswer() const { return watchCallback && !isClosing(); }
    void Answer(bool ok, int health);

    DESCRIBE(ReLifeWindow, GameWindow, ClickAddOneHealth, CLickAddMaxHealth, CloseWindow)
};

}  // namespace tamberlode
