// Where the objects of a canvas are on the screen. Screen positions count from the lower left.
#pragma once

#include <optional>

#include "engine/core/matrix.h"
#include "engine/core/rect.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

struct UiPlace {
    Rect rect;
    Matrix matrix;  // from the object's space to the world, or to the screen on a screen canvas

    static UiPlace Of(const SceneObject& object);
    // The same with a matrix to the screen for every canvas. None for an object on no canvas, and
    // for one in the world when there is no main camera.
    static std::optional<UiPlace> OnScreen(const SceneObject& object);

    // The place of a child of this object, for a walk down the tree.
    UiPlace Below(const SceneObject& child) const;

    // For a place on the screen: the point of its plane at a screen position, or none when the
    // plane is seen edge on; and whether it is seen from behind there.
    struct Point {
        Vector2 local;
        bool fromBehind;
    };
    std::optional<Point> PointAt(Vector2 screenPosition) const;
};

// The upright box around the object's rectangle, masks disregarded. None as for OnScreen.
std::optional<Rect> ScreenRectOf(const SceneObject& object);

// A screen position in the object's own space.
std::optional<Vector2> ScreenToLocal(const SceneObject& object, Vector2 screenPosition);

}  // namespace tamberlode
