// Scalar arithmetic. Angles are degrees everywhere in the engine.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tamberlode {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesToRadians = kPi / 180;
constexpr float kRadiansToDegrees = 180 / kPi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Wraps into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}

// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// These stop at the limits of an int instead of wrapping.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

// Toward zero, saturating; not-a-number gives 0.
inline int Truncate(double value) {
    return std::isnan(value) ? 0
                             : static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

}  // namespace tamberlode
