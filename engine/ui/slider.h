// A value picked by pressing or dragging along the object's rectangle, from left to right.
#pragma once

#include "engine/core/callback.h"
#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

namespace tamberlode {

class Slider final : public Widget {
public:
    Slider() { sink = 0; }

    float value = 0;  // brought within the limits before it is next shown
    float minValue = 0;
    float maxValue = 1;
    Ref<RectTransform> fill;    // stretched from its parent's left edge to the value
    Ref<RectTransform> handle;  // anchored at the value
    // For changes made by the player.
    Callback<void(float)> onValueChanged;

    bool Takes(Gesture gesture) const override { return gesture != Gesture::Wheel; }
    bool dragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void LateUpdate() override;

    DESCRIBE(Slider, Widget, value, minValue, maxValue, fill, handle)
};

}  // namespace tamberlode
