/*
 * Converts positions to a distance and two angles and back, storing degrees and using radians for
 * the trigonometry.
 */
#include "kits/math/polar.h"

namespace tamberlode {

// For (0, 0, 2) this gives d = 2, v = 90 and h = 90.
Polar::Polar(Vector3 pos)
    : d(pos.length()),
      v(std::atan2(Vector2{pos.x, pos.z}.length(), pos.y) * kRadiansToDegrees),
      h(std::atan2(pos.z, pos.x) * kRadiansToDegrees) {}

Vector3 Polar::Direction() const {
    const float down = v * kDegreesToRadians;
    const float around = h * kDegreesToRadians;
    return {std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)};
}

Polar Polar::Lerp(const Polar& a, const Polar& b, float rate) {
    const auto turn = [rate](float from, float to) {
        // From 350 to 10 the difference is 20, so halfway is 360, which is not folded back to 0.
        return from + DeltaAngle(from, to) * Clamp01(rate);
    };
    return {tamberlode::Lerp(a.d, b.d, rate), turn(a.v, b.v), turn(a.h, b.h)};
}

}  // namespace tamberlode
