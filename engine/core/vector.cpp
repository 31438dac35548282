/*
 * Keeps the vector operations that must cope with vectors too short to have a direction.
 */
#include "engine/core/vector.h"

namespace tamberlode {
namespace {

constexpr float kShortestDirection = 1e-5f;

}  // namespace

Vector2 Vector2::normalized() const {
    // Going through Vector3 gives both sizes the same cutoff.
    return Vector3::From(*this).normalized().xy();
}

Vector3 Vector3::normalized() const {
    const float size = length();
    return size > kShortestDirection ? *this / size : Vector3{};
}

float Vector3::AngleTo(Vector3 v) const {
    // atan2 stays accurate near 0 and 180 degrees, where an arccosine loses precision, and needs
    // no unit vectors.
    const float across = Cross(v).length();
    const float along = Dot(v);
    return across == 0 && along == 0 ? 0 : std::atan2(across, along) * kRadiansToDegrees;
}

}  // namespace tamberlode
