// Sprites and glyphs side by side in one texture, so that a whole screen of them is one draw call.
//
// Nothing leaves it singly. What does not fit spills onto a further page, and before the next frame
// all is thrown out, to be filled again by just what is still being drawn. So it never holds more
// than a page beyond what a single frame has needed.
#pragma once

#include <vector>

#include "engine/render/gpu.h"

namespace tamberlode {

// A picture on the graphics card.
struct Region {
    GpuName texture = 0;  // 0: there is nothing to draw
    Rect uv;              // from the picture's lower left; the height may be negative
    bool opaque = false;

    // A part of it, given in fractions.
    Region Part(Rect part) const {
        const Vector2 corner = uv.min() + part.min() * uv.size();
        return {texture, Rect::Between(corner, corner + part.size() * uv.size()), opaque};
    }
};

class Atlas {
public:
    // No picture may be larger, either way.
    static constexpr int kMaxSide = 2046;

    explicit Atlas(Gpu& gpu) : _gpu(gpu) {}

    // Returns whether it threw everything out.
    bool BeginFrame();

    Region Add(const Bitmap& premultiplied);

    int pageCount() const { return static_cast<int>(_pages.size()); }

private:
    struct Shelf {
        int y;
        int height;
        int filled = 0;
    };

    struct Page {
        GpuName texture;
        int width;
        int height;
        std::vector<Shelf> shelves;

        Shelf* FindRoom(int roomWidth, int roomHeight);
    };

    Page& AddPage(int leastHeight);

    Gpu& _gpu;
    std::vector<Page> _pages;
    bool _isFresh = true;  // holds only what the last frame drew
    int _pagesNeeded = 1;
};

}  // namespace tamberlode
