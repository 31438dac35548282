// Two components of a 3D point, in the order of the name.
#pragma once

#include "engine/core/vector.h"

namespace tamberlode {

class Vector3_Extensions {
public:
    static constexpr Vector2 xy(Vector3 p) { return p.xy(); }
    static constexpr Vector2 xz(Vector3 p) { return {p.x, p.z}; }
    static constexpr Vector2 yz(Vector3 p) { return {p.y, p.z}; }
    static constexpr Vector2 yx(Vector3 p) { return {p.y, p.x}; }
    static constexpr Vector2 zx(Vector3 p) { return {p.z, p.x}; }
    static constexpr Vector2 zy(Vector3 p) { return {p.z, p.y}; }
};

}  // namespace tamberlode
