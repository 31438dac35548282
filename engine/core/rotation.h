// A rotation, held as a unit quaternion. Euler angles turn about z, then x, then y; a positive
// angle about y turns forward (z) toward right (x).
#pragma once

#include "engine/core/vector.h"

namespace tamberlode {

struct Rotation {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Rotation Euler(Vector3 degrees);
    static Rotation AngleAxis(float degrees, Vector3 axis);
    // The shortest way; t is clamped to [0, 1].
    static Rotation Slerp(Rotation from, Rotation to, float t);

    // Each angle in [0, 360).
    Vector3 euler() const;
    Rotation inverse() const { return {-x, -y, -z, w}; }

    // `first`, then this.
    Rotation operator*(Rotation first) const;
    Vector3 operator*(Vector3 vector) const;
    bool operator==(const Rotation&) const = default;

    static constexpr bool kIsTuple = true;
    DESCRIBE(Rotation, void, x, y, z, w)
};

}  // namespace tamberlode
