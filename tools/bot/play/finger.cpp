/*
 * Turns wishes such as pressing a button into touches and frames. Every wait runs the owner's
 * frames, so time here is the game's and not the clock's. A press finds its button, scrolls it
 * into view, waits until nothing covers it and then taps; a tap on a card skips these checks.
 */
#include "tools/bot/play/finger.h"

#include "engine/platform/headless/inspection.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"

namespace tamberlode::bot {
namespace {

constexpr int kFinger = 0;

// In seconds.
constexpr double kPatience = 30;
constexpr double kBetweenPurchases = 0.3;
constexpr double kListSettles = 0.5;

// The rectangle is turned upside down to match touches. On a screen 100 high, one from 10 to 30
// has its far edge flipped to 70, and so reaches from 70 to 90.
Rect ScreenRect(const SceneObject& object) {
    std::optional<Rect> rect = inspection::RectOf(object);
    if (!rect) throw NoneError(object.name + " has no place on the screen");
    rect->y = screen::FlipY(rect->max()).y;
    return *rect;
}

// The front object may be a part of the button, such as its label. Nothing under the point counts
// as not pressable.
bool CanBePressed(const SceneObject& object) {
    const SceneObject* front = EventSystem::Raycast(ScreenRect(object).center());
    return front && front->IsAtOrBelow(object) && object.Require<Button>().isRunning();
}

}  // namespace

void Finger::Tap(const SceneObject& object) {
    // Worked out once, so that both touches fall on one spot even if the object moves in between.
    const Vector2 point = ScreenRect(object).center();
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
}

void Finger::Press(SceneObject& button) {
    const Ref<SceneObject> target = button;
    ScrollTo(*target);
    WaitUntil("a free way to " + target->name, [&] { return CanBePressed(*target); });
    Tap(*target);
}

void Finger::Press(std::string_view click, const Json& argument) {
    SceneObject* button = nullptr;
    // Looked up again after each frame, as the button may appear only later.
    WaitUntil(click, [&] { return (button = inspection::FindButton(click, argument)) != nullptr; });
    Press(*button);
}

void Finger::Buy(std::string_view click) {
    Press(click);
    Wait(kBetweenPurchases);
}

void Finger::Wait(double seconds) {
    // Rounds up to whole frames: 0.3 seconds in frames of 0.2 take two frames, or 0.4.
    for (; seconds > 0; seconds -= _waitingFrame) _runFrame(_waitingFrame);
}

void Finger::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so what already holds costs no time.
    for (double waited = 0; !condition(); waited += _waitingFrame) {
        if (waited > kPatience) {
            throw Error(Format("Waited in vain for {0} in the scene {1}", what, scene::name()));
        }
        _runFrame(_waitingFrame);
    }
}

void Finger::WaitForScene(std::string_view name) {
    WaitUntil(name, [&] { return scene::name() == name; });
}

void Finger::WaitForNoWindow() {
    WaitUntil("the windows to close", [] { return UIManager::GetNormalUICount() == 0; });
}

void Finger::Touch(TouchPhase phase, Vector2 point) {
    input::FeedTouch(kFinger, phase, point);
    // Each phase gets a short frame of its own, however long the waiting frames are.
    _runFrame(kTouchFrame);
}

void Finger::ScrollTo(const SceneObject& object) {
    const ScrollView* list = object.GetComponentInParents<ScrollView>();
    if (!list) return;
    const Rect view = ScreenRect(list->object());
    const Vector2 place = ScreenRect(object).center();
    if (view.Contains(place)) return;

    // Out to the side first, so that all of the way up or down counts as the drag.
    const Vector2 grip{view.x, view.center().y};
    // The drag is as long as the way from the button to the middle of the view. With the middle at
    // 300 and the button at 500 it goes by -200.
    const Vector2 end = grip + Vector2{0, view.center().y - place.y};
    Touch(TouchPhase::Began, view.center());
    Touch(TouchPhase::Moved, grip);
    Touch(TouchPhase::Moved, end);
    Wait(kListSettles);
    Touch(TouchPhase::Ended, end);
    Wait(kListSettles);
}

}  // namespace tamberlode::bot
