// Drawing a frame. Only the calls marked so need a current OpenGL ES 2 context, whose framebuffer 0
// has the screen's size and a depth buffer. Until the first of them, drawing costs nothing.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/rect.h"
#include "engine/render/bitmap.h"

namespace tamberlode {

class Painter;
class RenderTexture;

namespace render {

struct Statistics {
    std::int64_t framesDrawn = 0;  // since the program began
    int drawCalls = 0;
    int triangles = 0;
    int atlasPages = 0;
    int textureWrites = 0;     // none in a steady frame
    double driverSeconds = 0;  // of real time, spent inside OpenGL
    Rect changed;              // that was drawn anew, in pixels from the lower left of the screen
};

// Needs the context. Does now what the driver would otherwise do in the first frame: compiling the
// shader and making the atlas. It looks at no scene, so another thread may be loading one.
void Prepare();

// Needs the context. Draws the scene as it stands and returns true, after which the platform shows
// the framebuffer; or touches nothing and returns false, when it would look like the last frame.
bool DrawFrame();

// Whether the screen keeps what is drawn on it from one frame to the next, as a platform may ask of
// its window's driver. Then a frame draws what has changed straight onto it; otherwise into a
// picture of its own, which it then copies onto the screen whole. It does not keep it at first.
void SetScreenKept(bool kept);

// Makes the next frame be drawn even if nothing has changed, as after a window was uncovered.
void Invalidate();

// Needs the context. Draws what has changed of the frame, and reads the whole back.
Bitmap Capture();

// Needs the context, once anything has been drawn.
Bitmap ReadBack(const RenderTexture& target);

// Of the last frame that was drawn.
const Statistics& statistics();

// Forgets all that lived in the context, without calling it. Call this when a context is lost or
// closed: the next frame builds what it needs in the context that is then current.
void ForgetContext();

// Called for each frame after the overlays, to paint over everything in screen pixels.
Callback<void(Painter&)>& onPaintTopmost();

}  // namespace render
}  // namespace tamberlode
