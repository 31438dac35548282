/*
 * Converts between the four-float Rotation and glm quaternions, so that glm does the arithmetic.
 * Each rotation computed here comes back through FromGlm, which restores unit length. euler()
 * reverses Euler() by turning the axes and reading the angles off them, so the two must agree on
 * the order of turns.
 */
#include "engine/core/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace tamberlode {
namespace {

glm::quat ToGlm(Rotation r) {
    // glm takes w first here, while Rotation stores it last.
    return {r.w, r.x, r.y, r.z};
}

// Normalising keeps errors from growing over many small turns.
Rotation FromGlm(glm::quat q) {
    q = glm::normalize(q);
    return {q.x, q.y, q.z, q.w};
}

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

// Rounding must not turn an angle of 0 into 359.99997.
float ToPositiveDegrees(double radians) {
    constexpr float kRoundingNoise = 1e-4f;
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return std::abs(degrees) < kRoundingNoise ? 0 : Repeat(degrees, 360);
}

}  // namespace

Rotation Rotation::Euler(Vector3 degrees) {
    // The right factor of a product acts first, which gives z, then x, then y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) *
           AngleAxis(degrees.z, kForward);
}

Rotation Rotation::AngleAxis(float degrees, Vector3 axis) {
    return FromGlm(glm::angleAxis(degrees * kDegreesToRadians, ToGlm(axis.normalized())));
}

Rotation Rotation::Slerp(Rotation from, Rotation to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t)));
}

Vector3 Rotation::euler() const {
    constexpr double kLevelAtThePoles = 1e-4;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within 90 degrees of level: -30 comes out as 330.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, heading and roll are one turn; it is given as the heading.
    if (level < kLevelAtThePoles)
        return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    // right.y and up.y both carry the cosine of the pitch, which cancels in the ratio but vanishes
    // at the poles.
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)),
            ToPositiveDegrees(std::atan2(right.y, axes[1].y))};
}

Rotation Rotation::operator*(Rotation first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

Vector3 Rotation::operator*(Vector3 vector) const {
    const glm::vec3 turned = ToGlm(*this) * ToGlm(vector);
    return {turned.x, turned.y, turned.z};
}

}  // namespace tamberlode
