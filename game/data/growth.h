#pragma once

#include "engine/core/math.h"

namespace tamberlode {

// A health or an attack after so many levels.
constexpr int Grown(int base, int perLevel, int levels) {
    return Saturate(base + std::int64_t{perLevel} * levels);
}

}  // namespace tamberlode
