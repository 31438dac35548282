// A picture that can be drawn. A packed texture stays a PNG until it is first seen.
//
// Texture coordinates run from (0, 0) at the lower left to (1, 1) at the upper right. A texture
// whose sides are powers of two repeats beyond them; any other keeps its edge.
#pragma once

#include <optional>

#include "engine/core/resource.h"
#include "engine/render/bitmap.h"

namespace tamberlode {

class Texture : public Resource {
public:
    struct Resolution {
        int width = 0;  // in pixels
        int bytes = 0;  // of the payload

        DESCRIBE(Resolution, void, width, bytes)
    };

    // The payload is one PNG of the picture for each of these, end to end and smallest first.
    // Without any, it is a single PNG.
    std::vector<Resolution> resolutions;

    static std::shared_ptr<Texture> Create(Bitmap pixels);

    // In pixels, at the largest resolution.
    virtual int width() const;
    virtual int height() const;

    // A copy, at the largest resolution.
    virtual Bitmap GetPixels() const;
    // Replaces the picture and its size.
    void SetPixels(Bitmap pixels);

    // The smallest resolution that is at least that many pixels wide, or else the largest.
    int ResolutionFor(float wantedWidth) const;
    int WidthOf(int resolution) const;
    Bitmap Decode(int resolution) const;

    // Rises whenever the picture is replaced.
    int revision() const { return _revision; }

private:
    int largestResolution() const;
    std::string_view PngOf(int resolution) const;

    std::optional<Bitmap> _pixels;
    int _revision = 0;

    DESCRIBE(Texture, Resource, resolutions)
};

// What a camera with this as its target has drawn. The picture exists on the graphics card only.
class RenderTexture final : public Texture {
public:
    // A side outside [1, 2048] is a RangeError.
    RenderTexture(int width, int height);

    int width() const override { return _width; }
    int height() const override { return _height; }

    // As of the last frame drawn, whose context must be current; clear before that.
    Bitmap GetPixels() const override;

private:
    int _width;
    int _height;

    DESCRIBE(RenderTexture, Texture)
};

}  // namespace tamberlode
