/*
 * Turns a pointer position into a value, and shows the value by moving the anchors of `fill` and
 * `handle`. Only OnDrag reports changes; the clamping in LateUpdate is silent.
 */
#include "engine/ui/slider.h"

#include "engine/ui/placement.h"

namespace tamberlode {

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = RectOf(object());
    const std::optional<Vector2> point = ScreenToLocal(object(), event.position);
    if (!point || track.width <= 0) return;
    // On a track from -100 to 100, a point at 50 picks 0.75 of the way.
    const float picked = Lerp(minValue, maxValue, (point->x - track.x) / track.width);
    if (std::exchange(value, picked) != picked) onValueChanged(value);
}

void Slider::LateUpdate() {
    // The limits may be given in descending order, but std::clamp needs the lower one first.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    const float share = maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
    if (fill) {
        fill->anchors.min.x = 0;
        fill->anchors.max.x = share;
    }
    if (handle) handle->anchors.min.x = handle->anchors.max.x = share;
}

}  // namespace tamberlode
