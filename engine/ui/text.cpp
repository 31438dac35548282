/*
 * Lays out a text in its rectangle for drawing, and a second time without bounds when fitWidth
 * needs its natural width.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"

namespace tamberlode {

const TextLayout& Text::layout() {
    BuildMesh(_layout, RectOf(object()));
    return _layout;
}

void Text::Paint(Painter& painter, const Rect& rect, Color tint) {
    if (text.empty()) return;
    BuildMesh(_layout, rect);
    painter.DrawText(_layout, color * tint, {outlineColor, outlineWidth});
}

Vector2 Text::Fit(Vector2 size) const {
    if (!fitWidth) return size;
    // Wrapping and shrinking depend on the rectangle, which is still being worked out when Fit is
    // called.
    TextStyle unbounded = style();
    unbounded.wrap = unbounded.shrinkToFit = false;
    _unbounded.Update(shownText(), unbounded, {});
    // Rounded up, so that the text is sure to fit the width that it asked for.
    const float width = std::ceil(_unbounded.size().x);
    // A text 83.2 wide asks for 84; given a width of 60 it stays at 60.
    return {size.x > 0 ? std::min(width, size.x) : width, size.y};
}

bool Text::BuildMesh(TextLayout& mesh, const Rect& box) {
    return mesh.Update(shownText(), style(), box);
}

TextStyle Text::style() const {
    return {.font = font,
            .size = fontSize,
            .alignment = alignment,
            .lineSpacing = lineSpacing,
            .wrap = wrap,
            .shrinkToFit = shrinkToFit,
            .richText = richText};
}

}  // namespace tamberlode
