// A glyph as a picture of how far each texel lies from its edge. One such picture gives sharp text
// and a round-joined outline at every size, so a text may grow, shrink and turn at no cost.
#pragma once

#include <optional>

#include "engine/core/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/font.h"

namespace tamberlode {

struct DistanceField {
    static constexpr float kTexelsPerEm = 56;
    // Every channel runs from 0 at this many texels outside the edge to 1 as far inside it.
    static constexpr float kReach = 10;

    Bitmap texels;
    Rect place;  // in ems, from the start of the glyph's baseline

    // None for a glyph that shows nothing.
    static std::optional<DistanceField> Of(const Glyph& glyph);
};

}  // namespace tamberlode
