// What drawables, canvases and the immediate-mode GUI paint with. Whatever is painted later covers
// what was painted before; batching is not the caller's concern.
//
// Rectangles lie in the x-y plane of the present placement, with y upward.
#pragma once

#include "engine/core/color.h"
#include "engine/core/matrix.h"
#include "engine/core/rect.h"

namespace tamberlode {

class DrawList;
class Sprite;
class TextLayout;
class Texture;
class TextureStore;
struct Material;
struct Mesh;
struct Pixel;
struct Region;

// A round-joined line around a text's glyphs, under all of them. It fades with the text.
struct TextOutline {
    static constexpr float kMaxWidth = 0.15f;

    Color color = colors::kClear;
    float width = 0.1f;  // in font sizes
};

class Painter {
public:
    Painter(DrawList& list, TextureStore& textures, const Matrix& viewProjection,
            Vector2 pixelSize);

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
    Rect OnScreen(Rect rect) const;
    bool Shows(Rect rect, float alpha) const;
    Region RegionOf(const Sprite& sprite, Vector2 size);
    void AddQuad(const Region& region, const Rect& rect, Pixel color, Vector2 ramp);
    // The glyphs themselves when the width is 0.
    void AddGlyphs(const TextLayout& layout, Color color, float outlineWidth);

    DrawList& _list;
    TextureStore& _textures;
    Matrix _viewProjection;
    Vector2 _pixelSize;
    Matrix _toWorld;
    Matrix _toClip;
    Vector2 _xInPixels;  // what a unit along each axis of the placement comes to on screen
    Vector2 _yInPixels;
    Rect _clip;
};

}  // namespace tamberlode
