// A picture in memory. Rows run from the top, as in a PNG; alpha is not premultiplied
// unless its holder says so.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"

namespace tamberlode {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Channels outside [0, 1] are clamped.
    static Pixel From(Color color);
    Color color() const;

    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    static constexpr int kMaxSide = 8192;

    // A side outside [1, kMaxSide] is a RangeError.
    Bitmap(int width, int height, Color fill = colors::kClear);

    // From a PNG or a JPEG; anything else is a ParseError.
    static Bitmap Decode(std::string_view bytes);
    // The width and height that decoding would give.
    static std::pair<int, int> SizeOf(std::string_view bytes);
    std::string EncodePng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }

    // A place outside the picture is a RangeError.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color color);

    void FlipRows();
    void Premultiply();
    void Unpremultiply();
    // Each pixel the mean of four. An odd side rounds up.
    Bitmap Halved() const;
    // With its edge repeated one pixel further on every side.
    Bitmap Extended() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const;

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace tamberlode
