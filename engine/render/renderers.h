// A sprite, a mesh or a text in the world. What is flat lies in its object's x-y plane and is read
// looking along z; if it is one-sided, it is hidden while it faces away.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

namespace tamberlode {

class SpriteRenderer final : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100;

    std::shared_ptr<Sprite> sprite;
    Color color = colors::kWhite;
    Vector2 size;  // in the object's units; when zero, the sprite's own at kPixelsPerUnit
    bool oneSided = true;

    // About the sprite's pivot. Empty without a sprite.
    Rect rect() const;

    void Paint(Painter& painter) override;

    DESCRIBE(SpriteRenderer, Renderer, sprite, color, size, oneSided)
};

// Each sub-mesh that has a material is one draw call.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;

    // The first material, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    // The same, after making it a copy that only this renderer uses. Without one, a NoneError.
    std::shared_ptr<Material> OwnMaterial();

    bool isOpaque() const override;
    void Paint(Painter& painter) override;
    void Validate() const override;

private:
    std::weak_ptr<Material> _ownMaterial;

    DESCRIBE(MeshRenderer, Renderer, mesh, materials)
};

// A text aligned on its object's origin.
class TextMesh final : public Renderer {
public:
    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 0.3f;  // in the object's units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color color = colors::kWhite;
    Color outlineColor = colors::kClear;
    bool oneSided = true;

    void Paint(Painter& painter) override;

private:
    TextLayout _layout;

    DESCRIBE(TextMesh, Renderer, text, font, fontSize, alignment, color, outlineColor, oneSided)
};

}  // namespace tamberlode
