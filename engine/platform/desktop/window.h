// A resizable window with a current OpenGL ES 2 context. It keeps the screen's size up to date and
// feeds the input, but knows nothing of frames. One to a process.
#pragma once

#include <functional>
#include <memory>

struct SDL_Window;
struct SDL_WindowEvent;

namespace tamberlode {

class Bitmap;

class Window {
public:
    // A size of zero gives a portrait window that fits the display. No display is an Error.
    Window(int width, int height);
    Window(const Window&) = delete;
    ~Window();

    void SetIcon(Bitmap icon);
    // Whether Present waits for the display. It does at first, where the driver can.
    void SetVsync(bool on);

    // Runs `graphics` on another thread, which has the context meanwhile, and `other` on this one.
    void RunSideBySide(const std::function<void()>& graphics, const std::function<void()>& other);

    // Hands on all that has happened. False once the player, SIGINT or SIGTERM asks to quit.
    [[nodiscard]] bool TakeEvents();

    // Sleeps for that many seconds at most. True when there is something to take.
    bool WaitForEvent(float seconds);

    // Minimised or on another workspace. The game has been told that it is paused.
    bool isHidden() const { return _hidden; }

    // Shows what has been drawn.
    void Present();

private:
    void Take(const SDL_WindowEvent& event);
    void SetHidden(bool hidden);
    void Measure();

    std::shared_ptr<void> _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
    float _pixelsPerPoint = 1;
    bool _hidden = false;
};

}  // namespace tamberlode
