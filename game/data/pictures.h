// The pictures that records name. One that is missing is null, and stops nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace tamberlode::pictures {

// Heroes and loot, from their bundles.
std::shared_ptr<Sprite> Named(const std::string& assetName);

// All other cards, from the built-in resources.
std::shared_ptr<Sprite> At(const std::string& path);

}  // namespace tamberlode::pictures
