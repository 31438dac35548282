/*
 * Keeps one EGL context for the whole process and replaces the pbuffer surface under it when the
 * screen changes size. UseOffscreenContext opens the display and context once, then returns early
 * while the size still matches.
 */
#include "engine/platform/headless/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/scene/screen.h"

namespace tamberlode {
namespace {

// clang-format off
constexpr EGLint kPixelFormat[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 16,
    EGL_NONE};
// clang-format on
constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

// Never closed: textures may be freed as late as the process's end.
struct {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    Vector2 size;
} egl;

void Check(bool succeeded) {
    // eglGetError tells of the latest EGL call on this thread, so Check must come straight after
    // the call it judges.
    if (!succeeded) throw Error(Format("Cannot draw off screen: EGL error {0}", eglGetError()));
}

void Open() {
    egl.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    Check(eglInitialize(egl.display, nullptr, nullptr));
    EGLint found = 0;
    Check(eglChooseConfig(egl.display, kPixelFormat, &egl.config, 1, &found) && found == 1);
    // Set last, since UseOffscreenContext takes a context as the sign that Open is done; if an
    // earlier step throws, the next call opens again.
    egl.context = eglCreateContext(egl.display, egl.config, EGL_NO_CONTEXT, kVersion);
    Check(egl.context != EGL_NO_CONTEXT);
}

}  // namespace

void UseOffscreenContext() {
    if (egl.context == EGL_NO_CONTEXT) Open();
    if (egl.size == screen::size()) return;

    const EGLint size[] = {EGL_WIDTH, screen::width(), EGL_HEIGHT, screen::height(), EGL_NONE};
    const EGLSurface surface = eglCreatePbufferSurface(egl.display, egl.config, size);
    Check(surface != EGL_NO_SURFACE && eglMakeCurrent(egl.display, surface, surface, egl.context));
    // The old surface goes only once the new one is current, and the size is noted last, so a
    // failed resize is tried again at the next call.
    if (egl.surface != EGL_NO_SURFACE) eglDestroySurface(egl.display, egl.surface);
    egl.surface = surface;
    egl.size = screen::size();
}

}  // namespace tamberlode
