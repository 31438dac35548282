#include "engine/ui/layout.h"

namespace tamberlode {

Vector2 ListLayout::Fit(Vector2 size) const {
    Along(axis, size) = std::max(LengthBefore(nullptr) - spacing, 0.0f) + 2 * padding;
    return size;
}

// From the middle, so that a list with no RectTransform of its own is centred in its parent.
Rect ListLayout::Arrange(const RectTransform& child, Rect place, const Rect& own) const {
    const float start = LengthBefore(&child) - (LengthBefore(nullptr) - spacing) / 2;
    const float length = Along(axis, child.ownSize());
    if (axis == Axis::Horizontal) return {own.center().x + start, place.y, length, place.height};
    return {place.x, own.center().y - start - length, place.width, length};
}

float ListLayout::LengthBefore(const RectTransform* end) const {
    float length = 0;
    for (const auto& child : object().children()) {
        const auto* item = child->GetComponent<RectTransform>();
        if (!item) continue;
        if (item == end) break;
        if (child->activeSelf()) length += Along(axis, item->ownSize()) + spacing;
    }
    return length;
}

}  // namespace tamberlode
