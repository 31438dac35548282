/*
 * Turns rectangles, sprites, text and meshes into projected, coloured triangles in a draw list.
 * Place sets the matrix for what follows and works out how many pixels a local unit covers, which
 * decides the resolution of sprites and the sharpness of text. Flat drawings are first tested
 * against the clip, then get a region from the texture store and end as quads in AddQuad; a mesh
 * writes its own batch. Since projecting, tinting and lighting happen here, quads placed
 * differently can still share a batch.
 */
#include "engine/render/painter.h"

#include "engine/render/distance_field.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture_store.h"

namespace tamberlode {
namespace {

// Its length is close to 1, so its dot product with a unit normal is about the cosine of the angle
// between them.
constexpr Vector3 kTowardLight{-0.3f, 0.81f, -0.5f};
constexpr float kAmbientLight = 0.35f;

// Alpha is clamped before it multiplies the colour, so 1.5 counts as 1. White at half opacity
// becomes 0.5 in all four channels.
Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

std::array<Vector2, 4> CornersOf(Rect rect) {
    return {rect.min(), {rect.x, rect.max().y}, rect.max(), {rect.max().x, rect.y}};
}

// The matrix is stored by columns: `m[0]` to `m[3]` belong to x and `m[12]` to `m[15]` to the
// translation. Flat points have z = 0, so the column for z is left out.
inline Vector4 ToClip(const Matrix& toClip, float x, float y) {
    const auto row = [&](int i) {
        return toClip.m[i] * x + toClip.m[4 + i] * y + toClip.m[12 + i];
    };
    return {row(0), row(1), row(2), row(3)};
}

Vector4 ToClip(const Matrix& toClip, Vector3 point) {
    const Vector4 flat = ToClip(toClip, point.x, point.y);
    const auto depth = [&](int i) { return toClip.m[8 + i] * point.z; };
    return {flat.x + depth(0), flat.y + depth(1), flat.z + depth(2), flat.w + depth(3)};
}

// The ramp that puts a glyph's edge `growth` ems further out, and makes it one pixel soft.
Vector2 EdgeRamp(float pixelsPerEm, float growth) {
    // Has to stay below kReach, because the difference of the two is a divisor below.
    const float texelsOut = growth * DistanceField::kTexelsPerEm;
    // Any softer, and tiny text would show the whole of each quad.
    const float pixelsPerTexel = std::max(0.5f / (DistanceField::kReach - texelsOut),
                                          pixelsPerEm / DistanceField::kTexelsPerEm);
    // A texel of 0.5 gives 0.5 + texelsOut * pixelsPerTexel, so without growth that texel comes
    // out half covered. A texel of 0 gives 0.5 - (kReach - texelsOut) * pixelsPerTexel, which the
    // lower bound above keeps from rising over 0, so the rim of the quad stays invisible.
    return {2 * DistanceField::kReach * pixelsPerTexel,
            0.5f + (texelsOut - DistanceField::kReach) * pixelsPerTexel};
}

Color Lit(Color color, Vector3 normal) {
    const float light = kAmbientLight + (1 - kAmbientLight) * Clamp01(normal.Dot(kTowardLight));
    return (color * light).WithAlpha(color.a);
}

}  // namespace

Painter::Painter(DrawList& list, TextureStore& textures, const Matrix& viewProjection,
                 Vector2 pixelSize)
    : _list(list),
      _textures(textures),
      _viewProjection(viewProjection),
      _pixelSize(pixelSize),
      _clip(Rect::Between({}, pixelSize)) {
    Place({});
}

// The two pixel vectors are the slope of the perspective division at the object's origin: how far
// one unit along local x or y moves a point on the screen. Without perspective, `m[0]` = 0.2 on a
// screen 1000 wide gives 0.2 * 1000 / 2 = 100 pixels. With perspective they are exact at the
// origin alone.
void Painter::Place(const Matrix& toWorld) {
    _toWorld = toWorld;
    _toClip = _viewProjection * toWorld;
    const auto& m = _toClip.m;
    const Vector2 origin = Vector2{m[12], m[13]} / m[15];
    const Vector2 scale = _pixelSize / (2 * m[15]);
    _xInPixels = (Vector2{m[0], m[1]} - origin * m[3]) * scale;
    _yInPixels = (Vector2{m[4], m[5]} - origin * m[7]) * scale;
}

bool Painter::facesAway() const {
    // Positive when local up lies anticlockwise of local right on the screen: (100, 0) and (0,
    // 100) give 10000. Seen edge on it is 0, which counts as facing away.
    const float turn = _xInPixels.x * _yInPixels.y - _xInPixels.y * _yInPixels.x;
    // A picture mirrored by a negative scale still shows its front.
    const Vector3 normal = _toWorld.Direction(kRight).Cross(_toWorld.Direction(kUp));
    return normal.Dot(_toWorld.Direction(kForward)) < 0 ? turn >= 0 : turn <= 0;
}

// Gives the upright box around the four projected corners. If a corner is behind the camera the
// answer is the whole screen, so Shows does not reject the drawing for its place and ClipTo leaves
// the clip as it was.
Rect Painter::OnScreen(Rect rect) const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vector2 min{kFar, kFar};
    Vector2 max = -min;
    for (const Vector2 corner : CornersOf(rect)) {
        const Vector4 clipped = ToClip(_toClip, corner.x, corner.y);
        // What reaches behind the camera has no bounds.
        if (clipped.w <= 0) return Rect::Between({}, _pixelSize);
        // Moves the range -1 to 1 onto the screen: x = 0 on a screen 800 wide becomes (0 + 1) *
        // 800 / 2 = 400.
        const Vector2 at =
            (Vector2{clipped.x, clipped.y} / clipped.w + Vector2{1, 1}) * _pixelSize / 2;
        min = {std::min(min.x, at.x), std::min(min.y, at.y)};
        max = {std::max(max.x, at.x), std::max(max.y, at.y)};
    }
    return Rect::Between(min, max);
}

// Tests the box around the shape, so a turned rectangle may pass although its visible corner of
// the box is empty.
bool Painter::Shows(Rect rect, float alpha) const {
    const Rect seen = _clip.Intersection(OnScreen(rect));
    return alpha > 0 && seen.width > 0 && seen.height > 0;
}

// Uses the placement of the moment, so Place has to come first. The clip can shrink but not grow,
// and a turned rectangle clips by its bounds.
void Painter::ClipTo(Rect rect) {
    _clip = _clip.Intersection(OnScreen(rect));
}

void Painter::AddQuad(const Region& region, const Rect& rect, Pixel color, Vector2 ramp) {
    if (!region.texture) return;
    // A software renderer fills much faster when it need not blend.
    const bool blended = !region.opaque || color.a < UINT8_MAX;
    Vertex* vertex = _list.Add({region.texture, _clip, blended}, 6).data();
    const Matrix toClip =
        _toClip;  // a copy cannot be changed by writing vertices, so it stays in registers
    const auto add = [&](float x, float y, float u, float v) {
        vertex->position = ToClip(toClip, x, y);
        vertex->uv = {u, v};
        vertex->ramp = ramp;
        vertex++->color = color;
    };
    const Rect uv = region.uv;
    const Vector2 low = rect.min();
    const Vector2 high = rect.max();
    // Two clockwise triangles that share the diagonal from `low` to `high`. The state leaves
    // `solid` false, so the quad is seen from behind too.
    add(low.x, low.y, uv.x, uv.y);
    add(low.x, high.y, uv.x, uv.max().y);
    add(high.x, high.y, uv.max().x, uv.max().y);
    add(high.x, high.y, uv.max().x, uv.max().y);
    add(high.x, low.y, uv.max().x, uv.y);
    add(low.x, low.y, uv.x, uv.y);
}

void Painter::FillRect(Rect rect, Color color) {
    if (!Shows(rect, color.a)) return;
    AddQuad(_textures.ForPlainColor(), rect, Premultiplied(color), Vertex::kPlain);
}

// Estimates how many pixels wide the whole sprite appears, also from its height by way of its
// proportions. For a 200 by 100 sprite drawn 2 by 1 units at 50 pixels a unit, both ways give 100;
// turned about its upright axis the first falls toward 0 while the second stays.
Region Painter::RegionOf(const Sprite& sprite, Vector2 size) {
    if (!sprite.texture) return {};
    // The sharper axis decides, so that a card keeps its picture while it turns.
    const float shownWidth =
        std::max(std::abs(size.x) * _xInPixels.length(),
                 std::abs(size.y) * _yInPixels.length() * sprite.size.x / sprite.size.y);
    return _textures.ForSprite(*sprite.texture, shownWidth);
}

void Painter::DrawSprite(const Sprite& sprite, Rect rect, Color color) {
    if (!Shows(rect, color.a)) return;
    AddQuad(RegionOf(sprite, rect.size()), rect, Premultiplied(color), Vertex::kPicture);
}

void Painter::DrawSliced(const Sprite& sprite, Rect rect, Color color, float borderScale) {
    const Sprite::Border& border = sprite.border;
    if (border == Sprite::Border{}) return DrawSprite(sprite, rect, color);
    if (!Shows(rect, color.a)) return;

    // Shrinks the borders when they do not fit: borders of 20 and 20 in a width of 30 limit the
    // scale to 30 / 40 = 0.75, which makes them 15 each and leaves no middle. An axis without
    // borders divides by 0, and the infinite result does not count in the minimum.
    const float scale = std::min({borderScale, rect.width / (border.left + border.right),
                                  rect.height / (border.bottom + border.top)});
    const Vector2 low{border.left, border.bottom};
    const Vector2 high{border.right, border.top};
    const Vector2 perPixel{1 / sprite.size.x, 1 / sprite.size.y};
    const Vector2 cuts[] = {rect.min(), rect.min() + low * scale, rect.max() - high * scale,
                            rect.max()};
    const Vector2 uvs[] = {{0, 0}, low * perPixel, Vector2{1, 1} - high * perPixel, {1, 1}};

    // The size that the sprite would have at the scale of its borders, so that a widely stretched
    // middle does not call for a larger picture.
    const Region region = RegionOf(sprite, sprite.size * scale);
    const Pixel tint = Premultiplied(color);
    // Column 0 of row 0 is the lower left corner. Corners keep their proportions, edges stretch
    // along one axis and the middle along both.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vector2* grid) {
                return Rect::Between({grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y});
            };
            AddQuad(region.Part(cell(uvs)), cell(cuts), tint, Vertex::kPicture);
        }
    }
}

void Painter::DrawTexture(const Texture& texture, Rect rect, Color color, Rect uv) {
    if (!Shows(rect, color.a)) return;
    AddQuad(_textures.Whole(texture).Part(uv), rect, Premultiplied(color), Vertex::kPicture);
}

void Painter::DrawText(const TextLayout& layout, Color color, TextOutline outline) {
    // Lines may have been moved across the box, and glyphs reach a little beyond their lines.
    const Vector2 margin = layout.size() + Vector2{1, 1} * layout.fontSize();
    if (!Shows(Rect::Between(layout.box().min() - margin, layout.box().max() + margin), color.a)) {
        return;
    }
    // The outline goes first, so that the letters cover its inner part. Its alpha is multiplied by
    // that of the text, so both fade together.
    if (outline.color.a > 0 && outline.width > 0) {
        AddGlyphs(layout, outline.color.WithAlpha(outline.color.a * color.a),
                  std::min(outline.width, TextOutline::kMaxWidth));
    }
    AddGlyphs(layout, color, 0);
}

void Painter::AddGlyphs(const TextLayout& layout, Color color, float outlineWidth) {
    const float size = layout.fontSize();
    // The geometric mean of both axes, since one ramp serves the whole text: 4 and 1 pixels a unit
    // count as 2.
    const float pixelsPerUnit = std::sqrt(_xInPixels.length() * _yInPixels.length());
    const Vector2 ramp = EdgeRamp(size * pixelsPerUnit, outlineWidth);
    const Pixel untagged = Premultiplied(color);
    // The two lists may differ in length, so the count stops at the shorter one.
    const std::size_t count = std::min(
        layout.characters().size(), layout.vertices().size() / TextLayout::kVerticesPerCharacter);
    for (std::size_t i = 0; i < count; ++i) {
        const TextLayout::Character& character = layout.characters()[i];
        if (!character.glyph.font) continue;
        const auto& [region, place] = _textures.ForGlyph(character.glyph);
        // The first of a character's vertices is where its glyph starts; the quad is placed from
        // there, in ems times the font size.
        const Vector2 start = layout.vertices()[i * TextLayout::kVerticesPerCharacter];
        Pixel tint = untagged;
        if (const auto& tag = character.color) {
            // A tag recolours the letter but not its outline, which takes over just the tag's
            // alpha: 0.5 in a text of 0.8 gives 0.4.
            tint = Premultiplied((outlineWidth > 0 ? color : *tag).WithAlpha(tag->a * color.a));
        }
        AddQuad(region, Rect::Between(start + place.min() * size, start + place.max() * size), tint,
                ramp);
    }
}

void Painter::DrawMesh(const Mesh& mesh, int subMesh, const Material& material) {
    // Throws on a bad index before anything joins the list.
    const std::vector<int>& indices = mesh.Checked(subMesh);
    const Region region =
        material.texture ? _textures.Whole(*material.texture) : _textures.ForPlainColor();
    if (!region.texture || indices.empty()) return;

    // Texture coordinates grow upward, so starting in the upper left means starting at 1 less the
    // tiling: a tiling of (0.5, 0.5) without offset covers (0, 0.5) to (0.5, 1).
    const Vector2 corner = material.offset + Vector2{0, 1 - material.tiling.y};
    const Rect tile = region.Part(Rect::Between(corner, corner + material.tiling)).uv;
    const bool lit = material.lit && Material::maximumDetail >= Material::kLightingDetail &&
                     mesh.normals.size() == mesh.vertices.size();
    const DrawState state{region.texture, _clip, material.transparent, !material.transparent};
    Vertex* vertex = _list.Add(state, static_cast<int>(indices.size()), true).data();
    for (const int i : indices) {
        // Light is worked out per corner and blended across the triangle. An opaque material has
        // its alpha set to 1 below, since premultiplying by a smaller one would darken it.
        Color color = material.color * mesh.At(mesh.colors, i, colors::kWhite);
        if (lit) color = Lit(color, _toWorld.Normal(mesh.normals[i]));
        *vertex++ = {ToClip(_toClip, mesh.vertices[i]),
                     tile.min() + mesh.At(mesh.uv, i) * tile.size(),
                     material.texture ? Vertex::kPicture : Vertex::kPlain,
                     Premultiplied(material.transparent ? color : color.WithAlpha(1))};
    }
}

}  // namespace tamberlode
