// A canvas draws the graphics on and below its object: parents first, children in order.
//
// The outermost canvas decides the space. On the screen, its rectangle is the whole screen in
// design pixels about the centre, scaled so that 540 x 960 just fits, and its own transform is
// disregarded. In the world it is drawn by the cameras like a sprite, has the rectangle of its
// RectTransform, and shows only what faces the camera.
//
// A canvas below another is part of that one, unless it overrides the sorting: then it is drawn and
// touched at its own layer and order, and no mask above it applies.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

constexpr Vector2 kDesignSize{540, 960};

enum class CanvasSpace { Screen, World };
DESCRIBE_ENUM(CanvasSpace, Screen, World)

class Canvas final : public Drawable {
public:
    CanvasSpace space = CanvasSpace::Screen;
    bool overrideSorting = false;

    // Device pixels to a design pixel of a screen canvas.
    static float screenScale();

    // The outermost canvas on or above an object, or null.
    static const Canvas* RootOf(const SceneObject& object);

    // Whether it is sorted by itself, and not as part of a canvas above it.
    bool standsAlone() const;
    // Whether it is the outermost one, and on the screen.
    bool isScreenRoot() const;

    // "Default", "Guide" (above it), or the layer's number. Any other name is a MissingKeyError.
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view layerName);

    bool isOverlay() const override;
    void Paint(Painter& painter) override;

    DESCRIBE(Canvas, Drawable, space, overrideSorting)
};

// False for an object that is inactive, or whose own canvas is switched off or stands alone.
bool IsOnParentsCanvas(const SceneObject& object);

}  // namespace tamberlode
