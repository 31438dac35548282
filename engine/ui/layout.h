// Components that have a say in where rectangles lie.
#pragma once

#include "engine/ui/rect_transform.h"

namespace tamberlode {

enum class Axis { Horizontal, Vertical };
DESCRIBE_ENUM(Axis, Horizontal, Vertical)

constexpr float& Along(Axis axis, Vector2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
constexpr float Along(Axis axis, const Vector2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

// What a component derives from to size its object or to place its children. Only the first one of
// an object counts, and neither operation may ask for a rectangle.
class Layout {
public:
    // The object's size, given the one that its RectTransform would have.
    virtual Vector2 Fit(Vector2 size) const { return size; }

    // Where a child lies within `own`, given where its RectTransform would put it.
    virtual Rect Arrange(const RectTransform& /*child*/, Rect place, const Rect& /*own*/) const {
        return place;
    }

protected:
    ~Layout() = default;
};

// Lines up the active children that have a RectTransform, left to right or top to bottom, and is
// as long as they are together. Along the list a child has its own size, and its anchors and
// position are disregarded; across it they hold as usual. The list grows about its pivot.
class ListLayout final : public Component, public Layout {
public:
    Axis axis = Axis::Vertical;
    float spacing = 0;
    float padding = 0;  // before the first child and after the last

    Vector2 Fit(Vector2 size) const override;
    Rect Arrange(const RectTransform& child, Rect place, const Rect& own) const override;

private:
    // Of the children before `end`, or of all; each with the spacing that follows it.
    float LengthBefore(const RectTransform* end) const;

    DESCRIBE(ListLayout, Component, axis, spacing, padding)
};

}  // namespace tamberlode
