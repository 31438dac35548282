// The game in a window. A process has one in its life, since static managers stay static.
//
// A benchmark leaves out Run and does the steps of its loop itself.
#pragma once

#include <optional>

#include "engine/platform/desktop/window.h"
#include "engine/services/launch.h"

namespace tamberlode {

class Desktop {
public:
    // The types must be registered. When this returns, the first scene has started.
    explicit Desktop(const LaunchOptions& options);
    // Quits as the player would.
    ~Desktop();

    Window& window() { return *_window; }

    // Runs 60 frames a second, fewer at rest and none while hidden, until asked to quit.
    void Run();

private:
    std::optional<Window> _window;
};

}  // namespace tamberlode
