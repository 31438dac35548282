// A rectangle, given by its corner of least x and y and by its size.
#pragma once

#include "engine/core/vector.h"

namespace tamberlode {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return min() + size() / 2; }

    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    // Of size zero where the two do not meet.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 low{std::max(x, other.x), std::max(y, other.y)};
        return Between(low, {std::max(low.x, std::min(max().x, other.max().x)),
                             std::max(low.y, std::min(max().y, other.max().y))});
    }

    constexpr bool operator==(const Rect&) const = default;

    static constexpr bool kIsTuple = true;
    DESCRIBE(Rect, void, x, y, width, height)
};

}  // namespace tamberlode
