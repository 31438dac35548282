/*
 * Draws the scene off screen and answers questions about the colours in the picture, and also
 * supplies fonts and plain sprites to draw with. Photograph takes the bitmap that CountOf and
 * BoundsOf then search pixel by pixel. These two and the LooksLike matcher judge colours by
 * AreAlike, so a change to its tolerance reaches them all.
 */
#include "tests/support/pictures.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/headless/offscreen_context.h"
#include "engine/render/font.h"
#include "engine/render/render.h"

namespace tamberlode {
namespace {

std::shared_ptr<Font> AddFont(const std::string& name, const std::string& file,
                              std::shared_ptr<Font> fallback) {
    auto font = std::make_shared<Font>();
    font->payload = files::Read("/usr/share/fonts/truetype/" + file);
    font->fallback = std::move(fallback);
    resources::Add("Fonts/" + name, font);
    return font;
}

}  // namespace

Bitmap Photograph() {
    UseOffscreenContext();
    return render::Capture();
}

void AddSystemFonts() {
    // Comes first because the other two fonts take it as their fallback.
    const auto chinese = AddFont("Chinese", "wqy/wqy-microhei.ttc", nullptr);
    AddFont("Title", "vollkorn/Vollkorn-Black.ttf", chinese);
    AddFont("Body", "lato/Lato-Black.ttf", chinese);
}

std::shared_ptr<Sprite> PlainSprite(Color color, int width, int height) {
    return Sprite::Create(Texture::Create(Bitmap(width, height, color)));
}

bool AreAlike(Color a, Color b) {
    const Color off = a - b;
    // On a scale of 255 steps a channel may be off by 5 (0.0196) but not by 6 (0.0235).
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

namespace {

MATCHER_P(AlikeTo, expected,
          Format("looks like ({0}, {1}, {2}, {3})", expected.r, expected.g, expected.b,
                 expected.a)) {
    *result_listener << Format("({0}, {1}, {2}, {3})", arg.r, arg.g, arg.b, arg.a);
    return AreAlike(arg, expected);
}

}  // namespace

// Gives the matcher a plain type that the header can declare, as AlikeTo exists just in this file.
testing::Matcher<Color> LooksLike(Color expected) {
    return AlikeTo(expected);
}

int CountOf(const Bitmap& picture, Color color) {
    return static_cast<int>(
        std::count_if(picture.pixels().begin(), picture.pixels().end(),
                      [&](Pixel pixel) { return AreAlike(pixel.color(), color); }));
}

Rect BoundsOf(const Bitmap& picture, Color color) {
    std::optional<Rect> bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!AreAlike(picture.Get(x, y), color)) continue;
            const Vector2 at{static_cast<float>(x), static_cast<float>(y)};
            // Rows are read from the top, so the first match settles the upper edge, while the
            // left and right edges may still move. Pixels at (5, 2) and (3, 4) give corners (3, 2)
            // and (6, 5): the far corner lies one past the last pixel.
            const Rect before = bounds.value_or(Rect{at.x, at.y, 1, 1});
            bounds = Rect::Between({std::min(before.x, at.x), before.y},
                                   {std::max(before.max().x, at.x + 1), at.y + 1});
        }
    }
    return bounds.value_or(Rect{});
}

}  // namespace tamberlode
