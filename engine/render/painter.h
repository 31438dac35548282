// What drawables, canvases and the immediate-mode GUI paint with. Whatever is painted later covers
// what was painted before; batching is not the caller's concern.
//
// Rectangles lie in the x-y plane of the present placement, with y upward. Nothing is allocated.
#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/matrix.h"
#include "engine/core/rect.h"

namespace tamberlode {

class DrawList;
class Sprite;
class TextLayout;
class Texture;
struct Material;
struct Mesh;

// A round-joined line around a text's glyphs, under all of them. It fades with the text.
struct TextOutline {
    static constexpr float kMaxWidth = 0.15f;

    Color color = colors::kClear;
    float width = 0.1f;  // in font sizes
};

class Painter {
public:
    Painter(DrawList& list, const Matrix& viewProjection, Vector2 pixelSize);

    // Sets the matrix from the coordinates of what follows to the world (for overlays, the screen).
    void Place(const Matrix& toWorld);
    // Whether the placement's x-y plane is seen from behind, or edge on.
    bool facesAway() const;

    // What follows is cut to this rectangle of the screen. Set it back when done.
    Rect clip() const { return _clip; }
    void SetClip(Rect screenRect) { _clip = screenRect; }
    // Narrows the clip to the upright box around a rectangle of the placement.
    void ClipTo(Rect rect);

    void FillRect(Rect rect, Color color);
    void DrawSprite(const Sprite& sprite, Rect rect, Color color = colors::kWhite);
    // In nine slices, with `borderScale` units to a design pixel of the border. Borders that do not
    // fit shrink together.
    void DrawSliced(const Sprite& sprite, Rect rect, Color color = colors::kWhite,
                    float borderScale = 1);
    void DrawTexture(const Texture& texture, Rect rect, Color color = colors::kWhite,
                     Rect uv = {0, 0, 1, 1});
    // A colour tag replaces the colour, but its alpha is multiplied by the colour's.
    void DrawText(const TextLayout& layout, Color color, TextOutline outline = {});
    void DrawMesh(const Mesh& mesh, int subMesh, const Material& material);

private:
    DrawList& _list;
    Matrix _viewProjection;
    Vector2 _pixelSize;
    Matrix _toWorld;
    Matrix _toClip;
    Rect _clip;
};

}  // namespace tamberlode
