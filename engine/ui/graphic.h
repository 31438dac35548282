// What a canvas draws in the rectangle of an object. An object shows only its first graphic.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class Painter;

class Graphic : public Component {
public:
    Color color = colors::kWhite;
    // Whether it stops pointers. All of its rectangle does, however transparent.
    bool raycastTarget = true;

    // `tint` comes from the canvas groups and widgets above, and multiplies all that is painted.
    virtual void Paint(Painter& painter, const Rect& rect, Color tint) = 0;

    DESCRIBE(Graphic, Component, color, raycastTarget)
};

// A sprite stretched over the rectangle, in nine slices if it has a border. Without a sprite, a
// plain fill.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;  // shown instead while it is set
    bool preserveAspect = false;
    float borderScale = 1;

    // After the override, and the disabled sprite of a widget on the same object.
    const std::shared_ptr<Sprite>& shownSprite() const;

    // Gives the object's RectTransform the size of the sprite, if there is one.
    void SetNativeSize();

    void Paint(Painter& painter, const Rect& rect, Color tint) override;

    DESCRIBE(Image, Graphic, sprite, overrideSprite, preserveAspect, borderScale)
};

// A texture stretched over the rectangle. Without a texture, a plain fill.
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Vector2 tileSize;  // unless zero, the texture repeats at this size, from the centre

    void Paint(Painter& painter, const Rect& rect, Color tint) override;

    DESCRIBE(RawImage, Graphic, texture, tileSize)
};

}  // namespace tamberlode
