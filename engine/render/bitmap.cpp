/*
 * Loads, saves and reshapes pictures held as rows of four-byte pixels. Encoded bytes pass through
 * stb, whose four-channel layout matches Pixel, so Decode can copy them whole. Bitmaps built from
 * a width and height go through one constructor that checks the sides, the results of Decode,
 * Halved and Extended among them. Access by coordinates goes through IndexOf, which does the
 * bounds check.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>

#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace tamberlode {
namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr int kFull = 255;
// Alpha is left out, so loops over these scale the colour alone.
constexpr std::uint8_t Pixel::*kColorChannels[] = {&Pixel::r, &Pixel::g, &Pixel::b};

// Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. A NaN fails the comparison and gives
// 0.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * kFull + 0.5f) : 0;
}

const stbi_uc* DataOf(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// stb takes the length as an int, so a size_t cannot be passed as it is.
int LengthOf(std::string_view bytes) {
    return Saturate(static_cast<std::int64_t>(bytes.size()));
}

bool IsSide(int side) {
    return side >= 1 && side <= Bitmap::kMaxSide;
}

// The sum is an int, so four bytes cannot overflow it. Adding 2 rounds to nearest: 0, 0, 1 and 1
// give (2 + 2) / 4 = 1.
Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s) {
    const auto mean = [&](std::uint8_t Pixel::*c) {
        return static_cast<std::uint8_t>((p.*c + q.*c + r.*c + s.*c + 2) / 4);
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::color() const {
    const auto channel = [](std::uint8_t byte) { return static_cast<float>(byte) / kFull; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

Bitmap::Bitmap(int width, int height, Color fill) : _width(width), _height(height) {
    // Checked before the multiplication below, where a negative side would turn into a huge size.
    if (!IsSide(width) || !IsSide(height)) {
        throw RangeError(Format("A picture cannot be {0} by {1} pixels", width, height));
    }
    _pixels.assign(static_cast<std::size_t>(width) * height, Pixel::From(fill));
}

std::pair<int, int> Bitmap::SizeOf(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Reads only the header, so an oversized picture is refused before its pixels are decoded.
    if (!stbi_info_from_memory(DataOf(bytes), LengthOf(bytes), &width, &height, nullptr) ||
        !IsSide(width) || !IsSide(height)) {
        throw ParseError("Not a PNG or JPEG picture of a usable size");
    }
    return {width, height};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    auto [width, height] = SizeOf(bytes);
    // The pointer frees stb's buffer even if the Bitmap constructor throws. Asking for kChannels
    // makes stb expand grey or RGB pictures to four channels, which the memcpy relies on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(DataOf(bytes), LengthOf(bytes), &width, &height, nullptr, kChannels),
        &stbi_image_free);
    if (!decoded) throw ParseError("The picture is damaged");
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap._pixels.data()), decoded.get(),
                bitmap.pixels().size_bytes());
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // The final 0 is the stride, which tells stb that the rows are packed without gaps.
    if (!stbi_write_png_to_func(append, &png, _width, _height, kChannels, _pixels.data(), 0)) {
        throw Error("The picture could not be encoded");
    }
    return png;
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height) {
        throw RangeError(Format("({0}, {1}) is outside the picture", x, y));
    }
    return static_cast<std::size_t>(y) * _width + x;
}

Color Bitmap::Get(int x, int y) const {
    return _pixels[IndexOf(x, y)].color();
}

void Bitmap::Set(int x, int y, Color color) {
    _pixels[IndexOf(x, y)] = Pixel::From(color);
}

void Bitmap::FlipRows() {
    // The middle row of an odd height stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < _height / 2; ++y) {
        Pixel* row = &_pixels[IndexOf(0, y)];
        std::swap_ranges(row, row + _width, &_pixels[IndexOf(0, _height - 1 - y)]);
    }
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : _pixels) {
        if (pixel.a == kFull) continue;
        // Adding half the divisor rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100.
        for (const auto c : kColorChannels) pixel.*c = (pixel.*c * pixel.a + kFull / 2) / kFull;
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : _pixels) {
        // Nothing can be recovered at alpha 0, and the division would fail.
        if (pixel.a == 0) continue;
        // The cap is for a channel above its alpha. The division rounds down, so a round trip can
        // lose a little: 100 at alpha 128 gives 199, where Premultiply had started from 200.
        for (const auto c : kColorChannels) pixel.*c = std::min(pixel.*c * kFull / pixel.a, kFull);
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    Pixel* to = half._pixels.data();
    for (int y = 0; y < _height; y += 2) {
        const Pixel* upper = &_pixels[IndexOf(0, y)];
        const Pixel* lower = &_pixels[IndexOf(0, std::min(y + 1, _height - 1))];
        for (int x = 0; x < _width; x += 2) {
            // At an odd side the last column or row is averaged with itself: a width of 5 gives 3
            // columns, the last from column 4 alone.
            const int next = std::min(x + 1, _width - 1);
            *to++ = Mean(upper[x], upper[next], lower[x], lower[next]);
        }
    }
    return half;
}

Bitmap Bitmap::Extended() const {
    // The constructor's limit applies to the larger size, so a side above kMaxSide - 2 throws.
    Bitmap larger(_width + 2, _height + 2);
    for (int y = 0; y < larger._height; ++y) {
        // The clamp makes the first two rows both copy source row 0, and the last two the last
        // source row, so corners repeat too.
        const Pixel* from = &_pixels[IndexOf(0, std::clamp(y - 1, 0, _height - 1))];
        Pixel* to = &larger._pixels[larger.IndexOf(0, y)];
        to[0] = from[0];
        std::copy_n(from, _width, to + 1);
        to[_width + 1] = from[_width - 1];
    }
    return larger;
}

}  // namespace tamberlode
