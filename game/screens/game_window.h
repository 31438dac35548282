// The base of the game's windows.
#pragma once

#include "framework/ui/ui_manager.h"

namespace tamberlode {

constexpr float kToastTime = 1.2f;

class GameWindow : public UIWindowBase {
public:
    // With the exit animation. Asking again does nothing.
    void Close() {
        if (!isClosing()) UIManager::CloseUIWindow(this);
    }

    DESCRIBE(GameWindow, UIWindowBase)
};

}  // namespace tamberlode
