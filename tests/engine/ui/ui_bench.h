// Builds UI from template data and works it as a player would. Data is JSON with ' for ". Points
// and rectangles are device pixels from the upper left, as in a picture.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/placement.h"
#include "tests/support/frames.h"

namespace tamberlode {

// Each apostrophe becomes a quotation mark, so texts in the data cannot contain one.
inline Json UiData(std::string_view data) {
    return Json::Parse(ReplaceAll(data, "'", "\""));
}

inline SceneObject& Build(std::string_view data) {
    SceneObject& built = Instantiate(Template(UiData(data)).root());
    // A copy is named after its source with "(Clone)" added. The name from the data is put back so
    // that lookups by name work.
    built.name = UiData(data)["name"].text();
    return built;
}

// The objects on a screen canvas "Screen", which also carries an event system.
inline SceneObject& BuildScreen(const std::string& children) {
    // The argument goes inside the list brackets, so it may be one object or several with commas
    // between them.
    return Build("{'name': 'Screen', 'children': [" + children +
                 "], 'components': {'Canvas': {}, 'GraphicRaycaster': {}, 'EventSystem': {}}}");
}

// Fails with the name in the message instead of returning null. Inactive objects are not found, so
// tests for hiding ask the scene directly.
inline SceneObject& Named(std::string_view name) {
    if (SceneObject* found = scene::Find(name)) return *found;
    throw NoneError(Format("No active object is named {0}", name));
}

template <class T>
T& The(std::string_view name) {
    return Named(name).Require<T>();
}

inline Rect BoxOf(std::string_view name) {
    const Rect rect = ScreenRectOf(Named(name)).value();
    // The engine counts y upwards. A box from 0 to 100 on a screen of 960 therefore starts at 960
    // - 100 = 860 here.
    return {rect.x, screen::size().y - rect.max().y, rect.width, rect.height};
}

inline Vector2 MiddleOf(std::string_view name) {
    return BoxOf(name).center();
}

// GoogleTest finds this through the namespace of Rect and uses it to show boxes in failure
// messages.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << Format("[{0}, {1}, {2}, {3}]", rect.x, rect.y, rect.width, rect.height);
}

// The tolerance applies to each of the four numbers. The default absorbs rounding, and boxes
// measured in a picture need about a pixel.
inline testing::Matcher<Rect> IsBox(Rect expected, float tolerance = 0.01f) {
    return testing::AllOf(
        testing::Field(&Rect::x, testing::FloatNear(expected.x, tolerance)),
        testing::Field(&Rect::y, testing::FloatNear(expected.y, tolerance)),
        testing::Field(&Rect::width, testing::FloatNear(expected.width, tolerance)),
        testing::Field(&Rect::height, testing::FloatNear(expected.height, tolerance)));
}

// Each change takes one frame.
struct Finger {
    void Down(Vector2 point) { Change(TouchPhase::Began, point); }
    void Move(Vector2 point) { Change(TouchPhase::Moved, point); }
    void Up() { Change(TouchPhase::Ended, at); }

    void Slide(Vector2 by, int frames) {
        // Each move starts from the last point, so the steps add up: -220 in 11 frames is -20 per
        // frame. With no frames nothing moves.
        for (int i = 0; i < frames; ++i) Move(at + by / static_cast<float>(frames));
    }

    void Change(TouchPhase phase, Vector2 point) {
        at = point;
        // The point is kept as given and only flipped on its way to the input, which counts y
        // upwards.
        input::FeedTouch(id, phase, screen::FlipY(point));
        RunFrames();
    }

    int id = 0;
    Vector2 at{};
};

inline void TapAt(Vector2 point) {
    // Has its own id, so a tap does not disturb a finger of the default id that is still down.
    Finger finger{.id = 99};
    finger.Down(point);
    finger.Up();
}

inline void TapOn(std::string_view name) {
    TapAt(MiddleOf(name));
}

inline void PressKey(Key key) {
    input::FeedKey(key, true);
    input::FeedKey(key, false);
    RunFrames(2);
}

}  // namespace tamberlode
