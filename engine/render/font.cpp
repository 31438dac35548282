/*
 * Finds glyphs in a TrueType file and gives their advances, kerning and outlines in ems. The first
 * call that needs the file checks its table directory, has stb_truetype parse it and keeps the
 * result as a face for later calls. That face points into the payload, so the payload's bytes must
 * stay put and unchanged once it exists. A search follows the chain of fallbacks, so a glyph's
 * index belongs to the font returned with it, and kerning and contours must be asked of that font.
 */
#include "engine/render/font.h"

#include <stb/stb_truetype.h>

#include "engine/core/errors.h"

namespace tamberlode {
namespace {

// How far, in ems, a polygon may stray from the curve that it stands for.
constexpr float kFlatness = 0.001f;
// Fallbacks are data, and data may run in a circle.
constexpr int kMaxFallbacks = 4;

// Subtracting, once `at` is known to lie within the file, avoids a sum that a huge offset could
// wrap. The bytes 1 and 2 give 1 << 8 | 2 = 258. With no bytes to read this merely checks that
// `at` is not past the end.
std::size_t BigEndian(std::string_view file, std::size_t at, std::size_t bytes) {
    if (at > file.size() || bytes > file.size() - at) throw ParseError("The font is cut short");
    std::size_t number = 0;
    for (const char byte : file.substr(at, bytes)) number = number << 8 | std::uint8_t(byte);
    return number;
}

// The library trusts its input, so a file that is no font or is cut short must not reach it.
int FirstFontIn(std::string_view file) {
    constexpr std::size_t kHeaderBytes = 12;
    constexpr std::size_t kRecordBytes = 16;
    const std::size_t start = file.starts_with("ttcf") ? BigEndian(file, kHeaderBytes, 4) : 0;
    if (BigEndian(file, start, 4) != 0x10000) throw ParseError("Not a TrueType font");
    for (std::size_t table = 0; table < BigEndian(file, start + 4, 2); ++table) {
        const std::size_t record = start + kHeaderBytes + table * kRecordBytes;
        BigEndian(file, BigEndian(file, record + 8, 4) + BigEndian(file, record + 12, 4), 0);
    }
    return static_cast<int>(start);
}

// The contour must already hold the curve's start. `bulge` is how far the curve's middle lies from
// its chord's, and n steps divide that error by n * n: a bulge of 0.02 gives 1 + 4 = 5 steps and
// an error of 0.0008.
void AddCurve(std::vector<Vector2>& contour, Vector2 control, Vector2 to) {
    const Vector2 from = contour.back();
    const float bulge = (from + to - control * 2).length() / 4;
    const int steps = 1 + Truncate(std::sqrt(bulge / kFlatness));
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        contour.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
    }
}

}  // namespace

struct Font::Face {
    stbtt_fontinfo info;
    float emsPerUnit;
};

// Defined here because the header leaves Face incomplete, and destroying its unique_ptr needs the
// whole type.
Font::Font() = default;
Font::~Font() = default;

const Font::Face& Font::face() const {
    if (_face) return *_face;
    auto face = std::make_unique<Face>();
    const auto* file = reinterpret_cast<const unsigned char*>(payload.data());
    if (!stbtt_InitFont(&face->info, file, FirstFontIn(payload))) {
        throw ParseError("The font " + name + " lacks a table that it needs");
    }
    face->emsPerUnit = stbtt_ScaleForMappingEmToPixels(&face->info, 1);
    _face = std::move(face);
    return *_face;
}

bool Font::Has(char32_t character) const {
    return Find(character).index != 0;
}

// With no match, the answer is sign 0 of the font first asked. Up to five fonts are tried, this
// one included, and the advance is scaled by the face of the font that had the glyph.
Glyph Font::Find(char32_t character) const {
    Glyph glyph{this};
    const Font* font = this;
    for (int tried = 0; font && glyph.index == 0 && tried <= kMaxFallbacks; ++tried) {
        const int index = stbtt_FindGlyphIndex(&font->face().info, static_cast<int>(character));
        if (index != 0) glyph = {font, index};
        font = font->fallback.get();
    }
    const Face& found = glyph.font->face();
    int advance = 0;
    stbtt_GetGlyphHMetrics(&found.info, glyph.index, &advance, nullptr);
    glyph.advance = static_cast<float>(advance) * found.emsPerUnit;
    return glyph;
}

float Font::Kerning(int left, int right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face().info, left, right)) *
           face().emsPerUnit;
}

// A move opens a new polygon, to which the lines and curves after it add their ends. A glyph
// without an outline, such as a space, gives an empty list.
std::vector<std::vector<Vector2>> Font::Contours(int glyph) const {
    const auto inEms = [scale = face().emsPerUnit](float x, float y) {
        return Vector2{x, y} * scale;
    };
    stbtt_vertex* steps = nullptr;
    const int count = stbtt_GetGlyphShape(&face().info, glyph, &steps);
    std::vector<std::vector<Vector2>> contours;
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& step = steps[i];
        if (step.type == STBTT_vmove) contours.emplace_back();
        if (step.type == STBTT_vcurve) {
            AddCurve(contours.back(), inEms(step.cx, step.cy), inEms(step.x, step.y));
        } else {
            contours.back().push_back(inEms(step.x, step.y));
        }
    }
    stbtt_FreeShape(&face().info, steps);
    return contours;
}

}  // namespace tamberlode
