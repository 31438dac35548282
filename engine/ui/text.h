// A text in its object's rectangle. Unless told otherwise it is white with an ink outline, centred,
// wrapped, made smaller until it fits, and lets pointers through.
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace tamberlode {

constexpr Color kInk{0x1b / 255.0f, 0x14 / 255.0f, 0x26 / 255.0f};

class Text : public Graphic, public Layout {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::shared_ptr<Font> font;  // none: "Fonts/Body"
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;
    bool shrinkToFit = true;
    bool richText = true;
    Color outlineColor = kInk;
    float outlineWidth = 0.1f;  // in font sizes
    // Makes the RectTransform as wide as the text, but no wider than a width that it was given.
    // In a horizontal ListLayout this centres an icon and a number together.
    bool fitWidth = false;

    // The lines, characters and vertices of the text as it stands.
    const TextLayout& layout();

    void Paint(Painter& painter, const Rect& rect, Color tint) override;
    Vector2 Fit(Vector2 size) const override;

protected:
    // What is set and measured, for an override that has tags of its own to take out.
    virtual const std::string& shownText() const { return text; }
    // Called before every use of the layout. Answers whether the text was set anew, after which an
    // override may move the vertices.
    virtual bool BuildMesh(TextLayout& mesh, const Rect& box);

private:
    TextStyle style() const;

    TextLayout _layout;
    mutable TextLayout _unbounded;

    DESCRIBE(Text, Graphic, text, font, fontSize, alignment, lineSpacing, wrap, shrinkToFit,
             richText, outlineColor, outlineWidth, fitWidth)
};

}  // namespace tamberlode
