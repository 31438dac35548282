/*
 * Answers for a picture from either of two sources: decoded pixels, once SetPixels has been
 * called, or else the PNG bytes of the payload. Width, height and decoding look for the pixels
 * first and read the payload only without them. What is decoded from the payload is not kept here,
 * so each Decode does the work again.
 */
#include "engine/render/texture.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/render/render.h"

namespace tamberlode {

std::shared_ptr<Texture> Texture::Create(Bitmap pixels) {
    auto texture = std::make_shared<Texture>();
    texture->SetPixels(std::move(pixels));
    return texture;
}

int Texture::width() const {
    return WidthOf(largestResolution());
}

int Texture::height() const {
    return _pixels ? _pixels->height() : Bitmap::SizeOf(PngOf(largestResolution())).second;
}

Bitmap Texture::GetPixels() const {
    return Decode(largestResolution());
}

void Texture::SetPixels(Bitmap pixels) {
    _pixels = std::move(pixels);
    // An empty list makes 0 the largest resolution, and at that index WidthOf and Decode answer
    // from the new pixels.
    resolutions.clear();
    payload.clear();
    ++_revision;
}

int Texture::largestResolution() const {
    return std::max(static_cast<int>(resolutions.size()) - 1, 0);
}

int Texture::ResolutionFor(float wantedWidth) const {
    int resolution = 0;
    // With widths of 64, 128 and 256, a wanted 100 gives 1, while a wanted 300 stops at the last,
    // 2.
    while (resolution < largestResolution() &&
           static_cast<float>(WidthOf(resolution)) < wantedWidth)
        ++resolution;
    return resolution;
}

int Texture::WidthOf(int resolution) const {
    if (_pixels) return _pixels->width();
    return resolutions.empty() ? Bitmap::SizeOf(payload).first : resolutions.at(resolution).width;
}

Bitmap Texture::Decode(int resolution) const {
    return _pixels ? *_pixels : Bitmap::Decode(PngOf(resolution));
}

std::string_view Texture::PngOf(int resolution) const {
    std::string_view rest = payload;
    if (resolutions.empty()) return rest;
    for (int i = 0;; ++i) {
        // With sizes of 10, 20 and 40 bytes, resolution 2 starts at byte 30. A negative size
        // becomes a huge one here and so fails the check below.
        const auto bytes = static_cast<std::size_t>(resolutions.at(i).bytes);
        if (bytes > rest.size()) throw ParseError("The texture " + name + " is cut short");
        if (i == resolution) return rest.substr(0, bytes);
        rest.remove_prefix(bytes);
    }
}

RenderTexture::RenderTexture(int width, int height) : _width(width), _height(height) {
    constexpr int kMaxSide = 2048;
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) {
        throw RangeError(Format("A render texture cannot be {0} by {1} pixels", width, height));
    }
}

Bitmap RenderTexture::GetPixels() const {
    return render::ReadBack(*this);
}

}  // namespace tamberlode
