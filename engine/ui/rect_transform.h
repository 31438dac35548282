// The rectangle of a UI object, in design pixels with y pointing up.
//
//     Back:
//       position: [52, -62]
//       RectTransform: {anchors: TopLeft, size: [64, 64]}
//
// The anchors are a point or a box in the parent's rectangle. `size` is added to that box, so it is
// the size itself along an axis where they are a point. The object's own position (its Transform's
// offset) is where its pivot lies, counted from the anchors.
//
// An object with no RectTransform has its parent's rectangle. Nothing is stored: a rectangle is
// worked out when it is asked for, so it is never out of date and costs nothing otherwise.
#pragma once

#include <string_view>

#include "engine/core/rect.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

// Fractions of the parent's rectangle. Data gives [[x, y], [x, y]] or a name:
//
//     TopLeft     Top     TopRight        TopRow      LeftColumn
//     Left        Center  Right           MiddleRow   MiddleColumn    Fill
//     BottomLeft  Bottom  BottomRight     BottomRow   RightColumn
struct Anchors {
    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};

    static Anchors FromText(std::string_view name);

    static constexpr bool kIsTuple = true;
    DESCRIBE(Anchors, void, min, max)
};

constexpr Anchors kFillParent{{0, 0}, {1, 1}};

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr bool kIsTuple = true;
    DESCRIBE(Margins, void, left, top, right, bottom)
};

class RectTransform final : public Component, public Anchor {
public:
    Anchors anchors;
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size;  // the size delta

    // These narrow the part of the parent that the anchors refer to, in this order.
    bool safeArea = false;  // to what no notch or system bar covers
    float maxWidth = 0;     // to a centred column; 0 for no limit
    Margins margins;

    Vector2 anchoredPosition() const { return transform().offset.xy(); }
    void SetAnchoredPosition(Vector2 position);

    // In the object's own space, whose origin is the pivot.
    Rect rect() const;

    Vector2 AnchorPoint() const override;

    // Both of the above at once, for a walk down the tree that knows the parent's rectangle.
    struct Placement {
        Vector2 anchorPoint;
        Rect rect;
    };
    Placement PlaceIn(const Rect& parentRect) const;

    // The size that the object asks for where nothing stretches it.
    Vector2 ownSize() const { return Fitted(size); }

private:
    Vector2 Fitted(Vector2 wanted) const;
    Rect AreaIn(const Rect& parentRect) const;

    DESCRIBE(RectTransform, Component, anchors, pivot, size, safeArea, maxWidth, margins)
};

// The rectangle of any object, in its own space.
Rect RectOf(const SceneObject& object);

}  // namespace tamberlode
