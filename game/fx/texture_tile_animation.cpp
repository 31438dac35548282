/*
 * Steps through the tiles by counting m_timer down and moving the texture offset of the renderer's
 * own material. Enabled starts again at the first tile, and Start checks the settings and counts
 * the tiles.
 */
#include "game/fx/texture_tile_animation.h"

#include "engine/core/errors.h"
#include "engine/scene/clock.h"

namespace tamberlode {
namespace {

constexpr float kShortestInterval = 1e-4f;

}  // namespace

bool TextureTileAnimationWholeMesh::isPlayable() const {
    return XTile >= 1 && YTile >= 1 && interval >= kShortestInterval;
}

void TextureTileAnimationWholeMesh::Validate() const {
    if (!isPlayable()) throw RangeError("XTile and YTile must be 1 or more, and interval above 0");
}

void TextureTileAnimationWholeMesh::Enabled() {
    m_timer = interval;
    index = 0;
}

void TextureTileAnimationWholeMesh::Start() {
    Validate();
    tileCount = SaturatingMultiply(XTile, YTile);
    // Copied now, so that the frames of the animation allocate nothing.
    auto* renderer = GetComponent<MeshRenderer>();
    if (renderer && renderer->sharedMaterial()) _mat = renderer->OwnMaterial();
}

void TextureTileAnimationWholeMesh::Update() {
    // The steps below need it: an interval of 0 would never end the loop, and no columns would
    // divide by 0.
    if (!isPlayable()) return;
    m_timer -= clock::deltaTime();
    if (m_timer >= 0) return;

    MeshRenderer& renderer = Require<MeshRenderer>();
    // A slow frame takes several steps: with an interval of 0.05, a timer at -0.12 takes three and
    // ends at 0.03.
    for (; m_timer < 0; m_timer += interval) {
        if (index < tileCount - 1) {
            ++index;
        } else if (loop) {
            index = 0;
        } else {
            renderer.SetEnabled(false);
        }
    }
    const int column = index % XTile;
    const int row = index / XTile;
    // On 4 by 2 tiles, index 5 is column 1, row 1, so the offset is (0.25, -0.5).
    tileOffset = {static_cast<float>(column) / static_cast<float>(XTile),
                  static_cast<float>(-row) / static_cast<float>(YTile)};
    _mat = renderer.OwnMaterial();
    _mat->offset = tileOffset;
}

}  // namespace tamberlode
