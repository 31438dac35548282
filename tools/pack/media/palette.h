// Flat-shaded pictures have few colours, and with a palette they take a third of the room.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace tamberlode::pack {

struct Paletted {
    std::vector<Pixel> colours;  // at most 256
    std::vector<std::uint8_t> indices;
};

// None when the picture has so many shades that the difference could be seen.
std::optional<Paletted> ToPalette(std::span<const Pixel> pixels);

}  // namespace tamberlode::pack
