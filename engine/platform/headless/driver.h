// The headless platform: the whole game on a virtual clock, with no window and no sound, played
// through its fingers and keys. A process has one in its life, since static managers stay static.
//
// Points are pixels from the upper left. What no player could do is thrown as an Error.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/services/launch.h"

namespace tamberlode {

class Driver : public Object {
public:
    static constexpr double kFrameTime = 1.0 / 60;

    struct LogEntry {
        LogType type;
        std::string message;
        std::string trace;
    };

    // The types must be registered. When this returns, the first scene has started.
    explicit Driver(const LaunchOptions& options);
    Driver(const Driver&) = delete;
    // Quits as the player would.
    ~Driver() override;

    // The nearest whole number of frames, and at least one for any time at all.
    void Step(double seconds);

    // Each is down for one frame and up in a second.
    void Tap(Vector2 point);
    void Press(Key key);

    // Runs no frame: the next one sees the change.
    void Touch(int finger, TouchPhase phase, Vector2 point);

    // The entries since the last call. There are none while the logger is switched off.
    std::vector<LogEntry> TakeLog();

    // Draws the present frame into a PNG file.
    void Shot(const std::string& path);

private:
    void Note(const std::string& message, const std::string& trace, LogType type);

    std::set<int> _fingersDown;
    std::vector<LogEntry> _log;
};

}  // namespace tamberlode
