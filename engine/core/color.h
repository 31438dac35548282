// A colour with channels from 0 to 1, not multiplied by its alpha.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/describe.h"

namespace tamberlode {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> TryParse(std::string_view text);
    static Color FromText(std::string_view text);

    // The way to fade a colour without darkening it, as scaling by a number changes all four
    // channels.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Nothing is clamped, and alpha is treated like the other channels: white plus white is 2 in
    // all four, and one opaque colour minus another has alpha 0.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr bool kIsTuple = true;
    DESCRIBE(Color, void, r, g, b, a)
};

namespace colors {

// Colours given three values take the default alpha of 1, so they are opaque.
constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr Color kRed{1, 0, 0};
constexpr Color kYellow{1, 235.0f / 255, 4.0f / 255};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace colors
}  // namespace tamberlode
