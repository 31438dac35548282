// Resizes a texture in place, sharing the rows among the processors. A side outside
// [1, Bitmap::kMaxSide] is a RangeError that leaves the texture as it was. Not on the web.
#pragma once

namespace tamberlode {

class Texture;

class TextureScale {
public:
    // By the nearest pixel.
    static void Point(Texture& texture, int newWidth, int newHeight) {
        ThreadedScale(texture, newWidth, newHeight, false);
    }
    static void Bilinear(Texture& texture, int newWidth, int newHeight) {
        ThreadedScale(texture, newWidth, newHeight, true);
    }

private:
    static void ThreadedScale(Texture& texture, int newWidth, int newHeight, bool useBilinear);
};

}  // namespace tamberlode
