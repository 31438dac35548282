// A TrueType font, whose file is the payload. Every measure is in ems: fractions of the font size.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/resource.h"
#include "engine/core/vector.h"

namespace tamberlode {

class Font;

struct Glyph {
    const Font* font = nullptr;
    int index = 0;  // 0 is the font's sign for a missing character
    float advance = 0;
};

class Font final : public Resource {
public:
    // Asked for the characters that this font lacks.
    std::shared_ptr<Font> fallback;
    // Thickens every stroke by this much on each side, to match a light font to heavy ones.
    float emboldening = 0;

    Font();
    ~Font() override;

    // In this font or its fallbacks. These throw ParseError if the payload is no font.
    bool Has(char32_t character) const;
    Glyph Find(char32_t character) const;

    // What to add to the advance of one of this font's glyphs when the other follows it.
    float Kerning(int left, int right) const;

    // The glyph's contours as closed polygons, about the start of its baseline.
    std::vector<std::vector<Vector2>> Contours(int glyph) const;

private:
    struct Face;
    const Face& face() const;

    mutable std::unique_ptr<Face> _face;

    DESCRIBE(Font, Resource, fallback, emboldening)
};

}  // namespace tamberlode
