// How a mesh looks. Data writes a material in place; copies of an object share it.
#pragma once

#include "engine/core/vector.h"
#include "engine/render/texture.h"

namespace tamberlode {

struct Material {
    std::string name;
    std::shared_ptr<Texture> texture;
    Color color = colors::kWhite;

    // The part of the texture that coordinates 0 to 1 cover: `tiling` is its size, and it starts in
    // the upper left corner, from where `offset` moves it right and up.
    Vector2 tiling{1, 1};
    Vector2 offset;

    // An opaque surface is drawn first, from its front only, and hides what lies behind it. A
    // transparent one is seen from both sides and blended in its sorting order, like a sprite.
    bool transparent = false;
    // Shaded by its normals under a fixed light from above, while the level of detail allows.
    bool lit = false;

    // The level of detail of all materials. Lighting needs kLightingDetail or more.
    static constexpr int kLightingDetail = 200;
    static inline int maximumDetail = 300;

    DESCRIBE(Material, void, name, texture, color, tiling, offset, transparent, lit)
};

}  // namespace tamberlode
