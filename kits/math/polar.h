// A position in space as a distance and two angles, in degrees.
#pragma once

#include "engine/core/vector.h"

namespace tamberlode {

struct Polar {
    float d = 0;  // from the origin
    float v = 0;  // down from +y
    float h = 0;  // from +x towards +z

    Polar() = default;
    Polar(float distance, float vertical, float horizontal)
        : d(distance), v(vertical), h(horizontal) {}
    explicit Polar(Vector3 pos);

    Vector3 Direction() const;
    Vector3 GetPos() const { return Direction() * d; }
    Polar Clone() const { return *this; }

    // The angles turn the shorter way round. The rate is clamped.
    static Polar Lerp(const Polar& a, const Polar& b, float rate);
};

}  // namespace tamberlode
