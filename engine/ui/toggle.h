// A widget that a click switches on and off.
#pragma once

#include "engine/core/callback.h"
#include "engine/ui/control.h"

namespace tamberlode {

class Toggle : public Widget {
public:
    bool isOn = false;
    Ref<SceneObject> checkMark;  // active while the toggle is on
    // For changes made by the player.
    Callback<void(bool)> onValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void LateUpdate() override;

    DESCRIBE(Toggle, Widget, isOn, checkMark)
};

}  // namespace tamberlode
