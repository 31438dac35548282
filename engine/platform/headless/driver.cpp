/*
 * Plays the game by feeding it input and running frames of a fixed 1/60 second, without waiting
 * for real time. Fed input waits for the next RunFrame, which Tap and Press run themselves and
 * Touch leaves to a later call. The set of fingers holds Touch to a possible order, and Note
 * gathers log entries until TakeLog empties them.
 */
#include "engine/platform/headless/driver.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless/offscreen_context.h"
#include "engine/platform/native/native_services.h"
#include "engine/platform/start.h"
#include "engine/render/render.h"
#include "engine/scene/screen.h"

namespace tamberlode {
namespace {

// So that a slip of the hand does not look like a hang.
constexpr double kLongestStep = 3600;
constexpr std::size_t kMostFingers = 64;
constexpr float kFarthestPoint = 1e6f;

// Beyond any finger that Touch can name.
constexpr std::int64_t kTappingFinger = std::int64_t{1} << 32;

Vector2 ToScreen(Vector2 point) {
    // The test is negated so that a point with NaN in it is refused too.
    if (!(point.length() <= kFarthestPoint)) throw RangeError("That point is far off the screen");
    return screen::FlipY(point);
}

}  // namespace

Driver::Driver(const LaunchOptions& options) {
    // Listening starts before all else, so that entries from the start-up are kept.
    log::onEntry() += {this, &Driver::Note};
    StartNativeServices(options, audio::Output::Silent);
    MountAssets();
    if (options.width > 0) screen::Resize(options.width, options.height);
    StartFirstScene();
}

Driver::~Driver() {
    NotifyQuitting();
}

void Driver::Step(double seconds) {
    if (!(seconds >= 0 && seconds <= kLongestStep)) {
        throw RangeError(Format("A step takes from 0 to {0} seconds", kLongestStep));
    }
    // 0.1 seconds give 6 frames. 0.001 seconds come to 0.06, which rounds to 0 and is raised to 1.
    // Zero seconds run none.
    const long frames = seconds > 0 ? std::max(std::lround(seconds / kFrameTime), 1L) : 0;
    for (long frame = 0; frame < frames; ++frame) RunFrame(kFrameTime);
}

void Driver::Tap(Vector2 point) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        input::FeedTouch(kTappingFinger, phase, ToScreen(point));
        RunFrame(kFrameTime);
    }
}

void Driver::Press(Key key) {
    for (const bool down : {true, false}) {
        input::FeedKey(key, down);
        RunFrame(kFrameTime);
    }
}

void Driver::Touch(int finger, TouchPhase phase, Vector2 point) {
    const Vector2 position = ToScreen(point);
    const bool lands = phase == TouchPhase::Began;
    // One comparison catches both mistakes: a finger landing that is already down, and one moving
    // or lifting that is not.
    if (lands == _fingersDown.contains(finger)) {
        throw RangeError(Format("Finger {0} is {1} down", finger, lands ? "already" : "not"));
    }
    if (lands && _fingersDown.size() == kMostFingers) throw RangeError("Too many fingers are down");

    // The set changes only after all checks have passed, so a refused touch leaves it as it was.
    if (lands) _fingersDown.insert(finger);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) _fingersDown.erase(finger);
    input::FeedTouch(finger, phase, position);
}

std::vector<Driver::LogEntry> Driver::TakeLog() {
    return std::exchange(_log, {});
}

void Driver::Shot(const std::string& path) {
    // The picture takes the place of what is there, which must not happen to a device.
    std::error_code unreadable;
    // With an error code the question does not throw, and a path where nothing exists yet answers
    // false and passes.
    if (std::filesystem::is_other(path, unreadable)) throw FileError(path + " is no plain file");
    UseOffscreenContext();
    files::Replace(path, render::Capture().EncodePng());
}

void Driver::Note(const std::string& message, const std::string& trace, LogType type) {
    _log.push_back({type, message, trace});
}

}  // namespace tamberlode
