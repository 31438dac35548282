// Offers a fallen hero another life.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace tamberlode {

class ReLifeWindow final : public UIWindowBase {
public:
    // Set by the board. It is called once, with the player's choice.
    Callback<void(bool ok, int health)> watchCallback;

    DESCRIBE(ReLifeWindow, UIWindowBase)
};

}  // namespace tamberlode
