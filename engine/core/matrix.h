// A 4 x 4 matrix, stored column by column as OpenGL wants it. It starts as the identity.
#pragma once

#include <array>
#include <optional>

#include "engine/core/rotation.h"

namespace tamberlode {

struct Matrix {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Scales, then rotates, then moves.
    static Matrix Place(Vector3 position, Rotation rotation, Vector3 scale);

    // `first`, then this.
    Matrix operator*(const Matrix& first) const;
    bool operator==(const Matrix&) const = default;

    // None for a matrix that flattens space, such as a scale of zero.
    std::optional<Matrix> inverse() const;

    Vector3 Direction(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    Vector3 Point(Vector3 v) const { return Direction(v) + Vector3{m[12], m[13], m[14]}; }
    // What a surface's normal becomes: of length 1, and upright on it under uneven scales too.
    Vector3 Normal(Vector3 normal) const;
    // A point through a projection, divided by its w.
    Vector3 Project(Vector3 v) const {
        return Point(v) / (m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15]);
    }
};

}  // namespace tamberlode
