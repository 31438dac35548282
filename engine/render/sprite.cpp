/*
 * Makes a sprite as large as its texture in pixels, reading those dimensions before the pointer is
 * moved into the sprite.
 */
#include "engine/render/sprite.h"

#include "engine/core/errors.h"

namespace tamberlode {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) throw NoneError("A sprite needs a texture");
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace tamberlode
