// Puts pictures on the graphics card when they are first drawn, and frees them when they are gone.
// One that cannot be decoded throws the first time and is left out from then on.
#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace tamberlode {

class TextureStore {
public:
    struct GlyphPicture {
        Region region;
        Rect place;  // in ems
    };

    explicit TextureStore(Gpu& gpu) : _gpu(gpu), _atlas(gpu) {}

    // Call it after painting. False means that some pictures found no room: all that was handed out
    // is void, and painting the frame again will succeed.
    bool FinishFrame();
    // Between frames: frees the textures of their own that are gone or have changed.
    void FreeStale();

    // In the atlas, with one to two texels to a pixel: sharp, free of shimmer, and cheaper to
    // sample than mipmaps.
    Region ForSprite(const Texture& texture, float shownWidth);
    const GlyphPicture& ForGlyph(const Glyph& glyph);
    // For what reads no texel, but must not end the atlas's batch.
    Region ForPlainColor();

    // As a texture of its own, which may repeat.
    Region Whole(const Texture& texture);
    Target TargetOf(const RenderTexture& texture);

    int atlasPages() const { return _atlas.pageCount(); }

private:
    struct Own {
        Ref<const Texture> source;
        int revision = 0;
        Region region;
        Target target;
    };

    Own& OwnOf(const Texture& texture);
    void Free(const Own& own);

    Gpu& _gpu;
    Atlas _atlas;
    // By texture, revision, resolution and halvings.
    std::map<std::tuple<std::int64_t, int, int, int>, Region> _sprites;
    std::unordered_map<std::int64_t, GlyphPicture> _glyphs;
    Region _plain;
    std::map<std::int64_t, Own> _own;
};

}  // namespace tamberlode
