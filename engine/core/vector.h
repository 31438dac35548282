// Vectors. In the world x points right, y up and z away from the viewer.
#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace tamberlode {

// Plain float vectors for positions, directions, scales and tuples of two to four numbers, with a
// ray built on them. The operators return new values, and the compound ones are written in terms
// of them, so each sum has one definition. Each vector type describes its components in order and
// is marked as a tuple for the type system. Vector2 and Vector3 turn into each other through From
// and xy, which add or drop z.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    // Multiplies component by component; Dot gives the scalar product.
    constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    // Not checked for zero: dividing by it gives infinities or NaN.
    constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float Dot(Vector2 v) const { return x * v.x + y * v.y; }
    float length() const { return std::sqrt(Dot(*this)); }
    // Zero for a vector too short to have a direction.
    Vector2 normalized() const;

    static constexpr bool kIsTuple = true;
    DESCRIBE(Vector2, void, x, y)
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Uniform(float k) { return {k, k, k}; }
    static constexpr Vector3 From(Vector2 v, float z = 0) { return {v.x, v.y, z}; }

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    // Exact comparison, with no tolerance for rounding.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr float Dot(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    // The order matters, as swapping the two flips the sign: kRight.Cross(kUp) is (0, 0, 1), which
    // is kForward.
    constexpr Vector3 Cross(Vector3 v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    // Takes the root of a sum of squares, so a component above about 1.8e19 overflows to infinity.
    float length() const { return std::sqrt(Dot(*this)); }
    // Zero for a vector too short to have a direction.
    Vector3 normalized() const;
    // Unsigned, from 0 to 180 degrees; 0 when either has no direction.
    float AngleTo(Vector3 v) const;

    static constexpr bool kIsTuple = true;
    DESCRIBE(Vector3, void, x, y, z)
};

// Only holds and compares four numbers; it has no arithmetic.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vector4&) const = default;

    static constexpr bool kIsTuple = true;
    DESCRIBE(Vector4, void, x, y, z, w)
};

constexpr Vector3 kRight{1, 0, 0};
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kForward{0, 0, 1};

struct Ray {
    Vector3 origin;
    Vector3 direction;  // of length 1

    // The parameter is a true distance only while the direction has length 1.
    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace tamberlode
