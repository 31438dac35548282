/*
 * Opens an SDL window with an OpenGL ES 2 context and keeps the engine in step with it. TakeEvents
 * gives window events to Take, which measures, invalidates, pauses or reports focus, and gives the
 * others to FeedInput with the scale that Measure last found. The video library, the window and
 * the context are owned by three members whose order of declaration makes them go in reverse.
 * RunSideBySide lends the context to a helper thread and takes it back.
 */
#include "engine/platform/desktop/window.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <future>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/platform/desktop/input_events.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/render.h"
#include "engine/scene/screen.h"
#include "engine/services/application.h"
#include "engine/services/device.h"
#include "engine/ui/canvas.h"

namespace tamberlode {
namespace {

// Of the display's height.
constexpr float kLeastShare = 0.6f;
constexpr float kLargestShare = 0.9f;

constexpr int kDepthBits = 16;

constexpr std::pair<const char*, const char*> kHints[] = {
    // A finger arrives as a finger and the mouse as a mouse, and neither as both.
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_VIDEO_X11_FORCE_EGL, "1"},
    // A card game has no call to take over the desktop.
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

template <class T>
T* Opened(T* thing) {
    if (!thing) throw Error(Format("Cannot open a window with OpenGL ES 2: {0}", SDL_GetError()));
    return thing;
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL would fall back on a display that nobody sees.
bool OpenDisplay() {
    // A driver chosen by the user is left alone. Otherwise only displays that the environment
    // names are tried, X11 before Wayland, and with neither the answer is false before SDL starts.
    if (!IsSet("SDL_VIDEODRIVER")) {
        std::vector<std::string> drivers;
        if (IsSet("DISPLAY")) drivers.push_back("x11");
        if (IsSet("WAYLAND_DISPLAY")) drivers.push_back("wayland");
        if (drivers.empty()) return false;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, Join(drivers, ",").c_str());
    }
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

SDL_Point FittingSize() {
    Vector2 size = kDesignSize;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        // Only the height is fitted, and the width follows in proportion. With 1000 points of room
        // the height must lie from 600 to 900, so a design 1200 high is scaled by 0.75. If the
        // display cannot be asked, the design size stays.
        size = size * (std::clamp(size.y, room.h * kLeastShare, room.h * kLargestShare) / size.y);
    }
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

// Asks the driver of the current context to keep the picture in the window from one frame to the
// next. Answers whether it will: many drivers cannot, or not through EGL.
bool KeepPixels() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    // The answer rests on what the surface reports afterwards, not on the request having been
    // accepted.
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
           eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

// The pointer is null, but a shared_ptr made with a deleter runs it even so. SDL_Quit thus comes
// after the context and window are gone, also when this constructor throws halfway.
Window::Window(int width, int height) : _video(nullptr, [](void*) { SDL_Quit(); }) {
    // Hints come before SDL_Init, since SDL reads some of them only while its video starts.
    for (const auto& [hint, value] : kHints) SDL_SetHint(hint, value);
    if (!OpenDisplay()) {
        throw Error("There is no display to open a window on. Check DISPLAY or WAYLAND_DISPLAY.");
    }

    // These must be set before the window is created, because its pixel format is chosen from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // The width alone decides: a height that comes with a width of zero is not used.
    const SDL_Point size = width > 0 ? SDL_Point{width, height} : FittingSize();
    const Uint32 kind = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(Opened(SDL_CreateWindow(application::kProductName, SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, kind)),
                  &SDL_DestroyWindow);
    // Creating the context also makes it current, which glGetString, KeepPixels and SetVsync below
    // depend on.
    _context.reset(Opened(SDL_GL_CreateContext(_window.get())), &SDL_GL_DeleteContext);
    if (const GLubyte* name = glGetString(GL_RENDERER)) {
        device::info().graphicsDeviceName = reinterpret_cast<const char*>(name);
    }
    render::SetScreenKept(KeepPixels());
    SetVsync(true);
    Measure();
}

Window::~Window() {
    // Runs before the members are destroyed, so the context still exists at this point.
    render::ForgetContext();
}

void Window::SetIcon(Bitmap icon) {
    // The surface borrows the bitmap's pixels instead of copying them. The icon is held by value
    // and so outlives the surface, and SDL makes its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels().data(), icon.width(), icon.height(), 8 * sizeof(Pixel),
        icon.width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetVsync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::RunSideBySide(const std::function<void()>& graphics,
                           const std::function<void()>& other) {
    const auto hold = [window = _window.get()](void* context) {
        SDL_GL_MakeCurrent(window, context);
    };
    // A context can be current on one thread at a time, so this thread lets go before the helper
    // takes hold.
    hold(nullptr);
    // Declared before the helper so that it is destroyed after it. If `other` throws, the future's
    // destructor first waits for the thread, and only then does this one take the context back.
    const std::shared_ptr<void> takenBack(_context.get(), hold);
    std::future<void> helper = std::async(std::launch::async, [&] {
        hold(_context.get());
        // Lets go of the context as the helper's work ends, even if `graphics` throws.
        const std::shared_ptr<void> givenUp(static_cast<void*>(nullptr), [&](void* none) {
            hold(none);
            // SDL frees what it keeps for a thread only if it started that thread itself.
            SDL_TLSCleanup();
        });
        graphics();
    });
    other();
    // Waits for the helper, and throws here whatever `graphics` threw there.
    helper.get();
}

bool Window::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) {
            Take(event.window);
        } else {
            FeedInput(event, _pixelsPerPoint);
        }
    }
    return true;
}

bool Window::WaitForEvent(float seconds) {
    // With no place to put the event, SDL leaves it in the queue for TakeEvents. The wait is in
    // milliseconds: 0.1 seconds becomes 100.
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)) == 1;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::Take(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Measure();
        case SDL_WINDOWEVENT_EXPOSED: return render::Invalidate();
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return SetHidden(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetHidden(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return NotifyFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return NotifyFocused(false);
        default: return;
    }
}

void Window::SetHidden(bool hidden) {
    // Several events can tell of one change, such as minimised and then hidden. Only the first
    // gets past here, so the game is paused or resumed once.
    if (std::exchange(_hidden, hidden) == hidden) return;
    render::Invalidate();
    NotifyPaused(hidden);
}

void Window::Measure() {
    SDL_Point points;
    SDL_Point pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // The ratio turns mouse places into pixels: 800 pixels across 400 points give 2. The lower
    // bound of 1 keeps a window without width from dividing by zero.
    _pixelsPerPoint = static_cast<float>(pixels.x) / std::max(points.x, 1);
    screen::Resize(pixels.x, pixels.y);
    screen::SetPixelRatio(_pixelsPerPoint);
}

}  // namespace tamberlode
