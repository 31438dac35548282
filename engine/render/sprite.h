// A texture with a size of its own. Sprites need no packing: those that are on screen are gathered
// into atlases as they are drawn, each at the resolution that its size there calls for.
#pragma once

#include "engine/core/vector.h"
#include "engine/render/texture.h"

namespace tamberlode {

class Sprite final : public Resource {
public:
    // The edges that do not stretch when the sprite is drawn in nine slices, in design pixels.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Border&) const = default;

        static constexpr bool kIsTuple = true;
        DESCRIBE(Border, void, left, top, right, bottom)
    };

    std::shared_ptr<Texture> texture;
    Vector2 size;               // in design pixels
    Vector2 pivot{0.5f, 0.5f};  // in fractions of the size, from the lower left
    Border border;

    // One design pixel to each of the texture's. No texture is a NoneError.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    DESCRIBE(Sprite, Resource, texture, size, pivot, border)
};

}  // namespace tamberlode
