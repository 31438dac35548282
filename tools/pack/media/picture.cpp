/*
 * Draws one SVG file at several sizes and packs the results into a single texture, mostly with a
 * sprite beside it. The folder's name selects a style, which gives the width in design pixels and
 * the scales to draw at. The sprite's size follows from the viewBox and that width, and each scale
 * turns it into pixels for rsvg-convert. Each PNG then passes through ShrinkPng before it joins
 * the texture's payload.
 */
#include "tools/pack/media/picture.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "tools/pack/media/png.h"
#include "tools/pack/media/process.h"

namespace tamberlode::pack {
namespace {

// Pixels to a design pixel. The window's has a little to spare, so that a picture that swells or
// tilts stays sharp.
constexpr float kWindowScale = 1.125f;
constexpr float kPhoneScale = 2.25f;

// Widths in design pixels.
constexpr float kAsDrawn = 0;
constexpr float kOnCard = 136;
constexpr float kOnMenu = 300;
constexpr float kIcon = 64;

// A width of zero keeps the size of the viewBox. The scales must ascend, because packing for large
// screens only drops the first resolution as the smallest.
struct Style {
    float width = kAsDrawn;
    std::vector<float> scales{kWindowScale, kPhoneScale};
    bool hasSprite = true;
};

// Heroes are shown both on cards and, 300 / 136 times larger, on the menu. Their three scales give
// widths of about 153, 337.5 and 675 pixels: the card in the window, then the menu in the window
// and on the phone. A folder that is not listed gets the default style.
Style StyleOf(const std::string& folder) {
    constexpr float kMenuZoom = kOnMenu / kOnCard;
    const Style figure{.width = kOnCard};
    const Style texture{.scales = {1}, .hasSprite = false};
    const std::map<std::string, Style> byFolder{
        {"heroes", {kOnCard, {kWindowScale, kWindowScale * kMenuZoom, kPhoneScale * kMenuZoom}}},
        {"enemies", figure},
        {"items", figure},
        {"weapons", figure},
        {"wears", figure},
        {"chests", figure},
        {"loot", figure},
        {"icons", {.width = kIcon}},
        {"textures", texture},
        {"app", texture},
    };
    return byFolder.contains(folder) ? byFolder.at(folder) : Style();
}

// An attribute of the root element that holds four numbers.
std::optional<Vector4> ReadAttribute(std::string_view svg, const std::string& name) {
    // Narrows the text to the opening tag, so that the same attribute on an inner element is not
    // found. Without an svg element nothing is left, and the attribute counts as absent.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::size_t start = svg.find(name + "=");
    if (start == std::string_view::npos) return std::nullopt;

    // SVG allows commas or spaces between the numbers, so "0,0,68,90" is read like "0 0 68 90".
    // The opening quote, of either kind, is read as a character of its own.
    std::istringstream text(ReplaceAll(svg.substr(start + name.size() + 1), ",", " "));
    char quote = 0;
    Vector4 numbers;
    if (text >> quote >> numbers.x >> numbers.y >> numbers.z >> numbers.w) return numbers;
    throw ParseError(name + " must hold four numbers");
}

Sprite ReadSprite(const std::string& svg, const Style& style) {
    const std::optional<Vector4> box = ReadAttribute(svg, "viewBox");
    if (!box || box->z <= 0 || box->w <= 0) throw ParseError("the picture needs a viewBox");
    // A viewBox 68 wide and 90 high on a card is zoomed by 136 / 68 = 2, which makes the sprite
    // 136 by 180. The border grows by the same factor.
    const float zoom = style.width == kAsDrawn ? 1 : style.width / box->z;
    const Vector4 border = ReadAttribute(svg, "data-border").value_or(Vector4());

    Sprite sprite;
    sprite.size = {box->z * zoom, box->w * zoom};
    sprite.border = {border.x * zoom, border.y * zoom, border.z * zoom, border.w * zoom};
    return sprite;
}

}  // namespace

std::vector<StoredObject> DrawPicture(const std::string& svgPath) try {
    // Made absolute so that a bare file name has a parent folder too, which the style depends on.
    const std::filesystem::path source = std::filesystem::absolute(svgPath);
    const Style style = StyleOf(source.parent_path().filename());
    Sprite sprite = ReadSprite(files::Read(svgPath), style);

    sprite.texture = std::make_shared<Texture>();
    for (const float scale : style.scales) {
        const int width = std::lround(sprite.size.x * scale);
        const int height = std::lround(sprite.size.y * scale);
        const std::string png =
            ShrinkPng(RunTool({"rsvg-convert", "-w", ToText(width), "-h", ToText(height), source}));
        // The byte count is what lets a reader find each picture in the joined payload, so list
        // and payload must grow in the same order.
        sprite.texture->resolutions.push_back({width, static_cast<int>(png.size())});
        sprite.texture->payload += png;
    }

    const std::string name = source.stem();
    // The sprite's one link is its texture, so the path does not depend on the resource that is
    // passed in.
    const auto texturePath = [&](const Resource&) { return "Textures/" + name; };
    std::vector objects{StoredObject::From(texturePath(sprite), *sprite.texture)};
    if (style.hasSprite)
        objects.push_back(StoredObject::From("Sprites/" + name, sprite, texturePath));
    return objects;
} catch (const Error& error) {
    // Adds the file's path, which errors from further down do not know.
    throw ParseError(Format("{0}: {1}", svgPath, error.what()));
}

}  // namespace tamberlode::pack
