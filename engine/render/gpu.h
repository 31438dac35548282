// Every OpenGL call of the engine. It all needs the context, and bitmaps given to it are
// premultiplied. Nothing is freed by a destructor, since by then the context may be lost.
#pragma once

#include <utility>

#include "engine/render/draw_list.h"

namespace tamberlode {

class Gpu {
public:
    Gpu();

    int maxTextureSide() const { return _maxTextureSide; }

    // For small pictures to be written into. Rows stay in the order given, here and below.
    GpuName CreateBlank(int width, int height);
    void Write(GpuName texture, int x, int y, const Bitmap& pixels);
    // With mipmaps and repetition, if its sides are powers of two.
    GpuName CreateWhole(Bitmap pixels);
    void Delete(GpuName texture);

    // With a depth buffer. One that is `copiedWhole` is only ever drawn pixel for pixel.
    Target CreateTarget(int width, int height, bool copiedWhole = false);
    void Delete(const Target& target);
    // With its rows from the top.
    Bitmap Read(const Target& target);

    // Where the passes for the screen go instead, and the part of it that they change.
    struct Canvas {
        Target target;
        Rect changed;
    };

    // Returns the number of draw calls.
    int Draw(const DrawList& list, const Canvas* canvas = nullptr);

    // Rises whenever a texture changes.
    int writes() const { return _writes; }
    // The real time spent in OpenGL since this was last asked.
    double TakeSeconds() { return std::exchange(_seconds, 0); }

private:
    int _maxTextureSide = 0;
    int _writes = 0;
    double _seconds = 0;
};

}  // namespace tamberlode
