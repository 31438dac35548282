/*
 * Keeps two kinds of pictures on the graphics card: sprites, glyphs and a plain white texel in a
 * shared atlas, and whole textures and render targets on their own. Each is made at its first
 * request and then found again by its key. Painting asks for regions, FinishFrame then tells
 * whether they hold, and FreeStale clears up between frames.
 */
#include "engine/render/texture_store.h"

#include "engine/render/distance_field.h"

namespace tamberlode {
namespace {

// A picture may be stretched by this much before a larger one is taken.
constexpr float kUnnoticedStretch = 1.07f;
// Below this a sprite is a speck, and not worth another copy.
constexpr float kLeastWidth = 12;
// Glyph keys are the font's id times this plus the glyph's index: font 3, glyph 5 is 196613. An
// index that reached this number would run into the keys of the next font.
constexpr int kGlyphsPerFont = 1 << 16;

}  // namespace

bool TextureStore::FinishFrame() {
    if (_atlas.FinishFrame()) return true;
    // These regions lie in the atlas and are void now. Kept, they would be handed out again
    // instead of being added anew. Textures of their own are not touched.
    _sprites.clear();
    _glyphs.clear();
    _plain = {};
    return false;
}

void TextureStore::FreeStale() {
    std::erase_if(_own, [&](const auto& entry) {
        const Own& own = entry.second;
        // OwnOf does not compare revisions, so a replaced picture is uploaded again only after its
        // old entry has gone here.
        const bool stale = !own.source || own.source->revision() != own.revision;
        if (stale) Free(own);
        return stale;
    });
}

Region TextureStore::ForSprite(const Texture& texture, float shownWidth) {
    // Its picture is on the graphics card already, so there is nothing to decode for the atlas.
    if (typeid(texture) == typeid(RenderTexture)) return Whole(texture);

    const float wanted = std::max(kLeastWidth, shownWidth / kUnnoticedStretch);
    const int resolution = texture.ResolutionFor(wanted);
    int halvings = 0;
    // A picture 512 wide and shown at 107 wants about 100: 256 and 128 still suffice, 64 does not,
    // so it is halved twice.
    for (int width = texture.WidthOf(resolution) / 2; static_cast<float>(width) >= wanted;
         width /= 2) {
        ++halvings;
    }
    // The entry exists before the decoding. If that throws, an empty region stays behind, and
    // later calls return it instead of failing again.
    const auto [entry, isNew] =
        _sprites.try_emplace({texture.id(), texture.revision(), resolution, halvings});
    if (!isNew) return entry->second;

    Bitmap pixels = texture.Decode(resolution);
    // Comes before the halving, since only premultiplied colours mix rightly: a clear texel then
    // lends its neighbours no colour.
    pixels.Premultiply();
    Vector2 exactSize{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
    // After the wanted halvings it goes on until the longer side fits the atlas, as a narrow but
    // very tall picture may need.
    while (halvings-- > 0 || std::max(pixels.width(), pixels.height()) > Atlas::kMaxSide) {
        pixels = pixels.Halved();
        exactSize = exactSize / 2;
    }
    // Halving an odd side adds half a texel, at the right or at the bottom.
    const float across = exactSize.x / static_cast<float>(pixels.width());
    // A width of 5 becomes 3 texels that hold 2.5, so across is 2.5 / 3. The part begins at 1 -
    // down to leave out the surplus at the bottom.
    const float down = exactSize.y / static_cast<float>(pixels.height());
    return entry->second = _atlas.Add(pixels).Part({0, 1 - down, across, down});
}

const TextureStore::GlyphPicture& TextureStore::ForGlyph(const Glyph& glyph) {
    const auto [entry, isNew] =
        _glyphs.try_emplace(glyph.font->id() * kGlyphsPerFont + glyph.index);
    if (!isNew) return entry->second;
    // A glyph without a field keeps its empty picture, which is remembered like the others.
    if (const auto field = DistanceField::Of(glyph)) {
        entry->second = {_atlas.Add(field->texels), field->place};
    }
    return entry->second;
}

Region TextureStore::ForPlainColor() {
    if (!_plain.texture) _plain = _atlas.Add(Bitmap(1, 1, colors::kWhite));
    return _plain;
}

Region TextureStore::Whole(const Texture& texture) {
    return OwnOf(texture).region;
}

Target TextureStore::TargetOf(const RenderTexture& texture) {
    return OwnOf(texture).target;
}

TextureStore::Own& TextureStore::OwnOf(const Texture& texture) {
    const auto [entry, isNew] = _own.try_emplace(texture.id());
    Own& own = entry->second;
    if (!isNew) return own;
    // Set before anything can throw: an entry without a source counts as stale, and a broken
    // texture would be tried again after each FreeStale.
    own.source = texture;
    own.revision = texture.revision();

    if (typeid(texture) == typeid(RenderTexture)) {
        own.target = _gpu.CreateTarget(texture.width(), texture.height());
        own.region = {own.target.texture, {0, 0, 1, 1}};
        return own;
    }
    Bitmap pixels = texture.GetPixels();
    pixels.Premultiply();
    const bool opaque = std::all_of(pixels.pixels().begin(), pixels.pixels().end(),
                                    [](Pixel pixel) { return pixel.a == UINT8_MAX; });
    // The negative height turns the picture over: 0 leads to 1 and 1 to 0. A render target's
    // region above is not turned.
    own.region = {_gpu.CreateWhole(std::move(pixels)), {0, 1, 1, -1}, opaque};
    return own;
}

void TextureStore::Free(const Own& own) {
    // The region of a render texture shares the target's texture, so only the target is deleted.
    if (own.target.framebuffer) {
        _gpu.Delete(own.target);
    } else {
        _gpu.Delete(own.region.texture);
    }
}

}  // namespace tamberlode
