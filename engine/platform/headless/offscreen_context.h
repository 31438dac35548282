// OpenGL ES 2 without a display, for screenshots and pixel tests. Opening it costs a tenth of a
// second and much memory, so nothing does until there is something to draw.
#pragma once

namespace tamberlode {

// Makes the process's one off-screen context current, opening it at the first call. Framebuffer 0
// is then an RGBA surface with a depth buffer, of the screen's present size: call again after a
// resize. Throws when the machine has no driver for it.
void UseOffscreenContext();

}  // namespace tamberlode
