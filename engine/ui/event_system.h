// Turns fingers and the mouse into gestures on controls. There is no UI input without a running
// event system, so SetEnabled switches all of it on and off.
//
// One pointer at a time has the UI: the first that lands on a control, until it lifts. A press is a
// click only if it lifts on the object that it landed on, and never became a drag, and neither the
// control nor the event system was out of use for a moment in between.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/input.h"
#include "engine/ui/control.h"

namespace tamberlode {

class EventSystem final : public Component {
public:
    // The running one that was enabled first, or null.
    static EventSystem* current();

    // Every UI object at a screen position, front to back.
    static std::vector<Ref<SceneObject>> RaycastAll(Vector2 position);
    // The front one, or null.
    static SceneObject* Raycast(Vector2 position);

    // Whether the mouse, or any finger, is over a UI object.
    static bool IsPointerOverUi();

    // The object that is held down with the pointer still on it, or null.
    SceneObject* pressed() const;

    // For the frame loop.
    void Step();
    // For a control that goes out of use.
    void Forget(const Control& control);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    using Controls = std::vector<Ref<Control>>;

    void Land(const Touch& pointer);
    void Follow(const Touch* pointer);
    void BeginDrag();
    void Select(Controls controls);
    void TurnWheel();
    void EndPress();
    void EndDrag();
    void LetGo();

    std::optional<std::int64_t> _pointer;
    PointerEvent _event;
    Controls _pressed;
    Controls _draggable;
    Controls _selected;
    bool _overPressed = false;
    bool _dragging = false;

    DESCRIBE(EventSystem, Component)
};

}  // namespace tamberlode
