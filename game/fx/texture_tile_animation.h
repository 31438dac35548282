// Plays a sprite sheet on the mesh renderer beside it: left to right, then row by row downward.
// The material's tiling must be the size of one tile.
#pragma once

#include "engine/render/renderers.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class TextureTileAnimationWholeMesh final : public Component {
public:
    int XTile = 1;
    int YTile = 1;
    float interval = 0.05f;  // seconds for each tile
    bool loop = true;        // otherwise the renderer is switched off after the last tile
    Key key = Key{'f'};

    // Refuses a sheet without tiles and an interval that is too short to step through.
    void Validate() const override;

private:
    void Enabled() override;
    void Start() override;
    void Update() override;
    void Destroyed() override { _mat.reset(); }

    bool isPlayable() const;

    float m_timer = 0;
    int index = 0;
    int tileCount = 1;
    std::shared_ptr<Material> _mat;
    Vector2 tileOffset;

    DESCRIBE(TextureTileAnimationWholeMesh, Component, XTile, YTile, interval, loop, key, index)
};

}  // namespace tamberlode
