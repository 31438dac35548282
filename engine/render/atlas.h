// Sprites and glyphs side by side in one texture, so that a whole screen of them is one draw call.
//
// Nothing leaves it singly. When it is full, it is emptied and the frame is painted again, which
// brings back just what is still seen. Only what a single frame needs can make it grow a page.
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

    // A region with no texture, if there is no room.
    Region Add(const Bitmap& premultiplied);

    // Call it after painting. If anything found no room, it empties itself and returns false.
    bool FinishFrame();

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

    Page WantedPage(int leastHeight) const;

    Gpu& _gpu;
    std::vector<Page> _pages;
    bool _holdsOlderFrames = false;
    bool _isFull = false;
};

}  // namespace tamberlode
