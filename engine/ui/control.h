// The components that answer a pointer: a finger, or the mouse with its left button.
//
// A gesture goes to the nearest object, at or above the one under the pointer, that has a running
// control which takes it, and there to every such control. A control is hit by its own rectangle,
// with or without a graphic.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class Sprite;

// Screen positions.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;    // since the last frame
    float wheel = 0;  // notches
};

enum class Gesture { Press, Drag, Wheel };

class Control : public Component {
public:
    // When off, the control still swallows its gestures.
    bool interactable = true;

    // Running and interactable, and in no canvas group that is not.
    bool isUsable() const;

    virtual bool Takes(Gesture gesture) const { return gesture == Gesture::Press; }
    // Whether a drag begins as the pointer lands, instead of after it has moved a little.
    virtual bool dragsAtOnce() const { return false; }

    // Every Down is followed by an Up, and every BeginDrag by an EndDrag, however the gesture ends.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}
    // An object is selected from a press on it until a press anywhere else.
    virtual void OnSelect(const PointerEvent&) {}
    virtual void OnDeselect() {}

protected:
    // Ends the gestures that the control is part of; an override must call it.
    void Disabled() override;

    DESCRIBE(Control, Component, interactable)
};

// A control that shows its state: with all below it, it sinks while pressed and is grey while it
// is not interactable. Only the drawing changes, never a field or a rectangle.
class Widget : public Control {
public:
    float sink = 4;  // design pixels
    Color pressedTint{0.88f, 0.88f, 0.88f};
    Color disabledTint{0.65f, 0.65f, 0.65f};
    // The Image of the same object shows this, untinted, while the widget is not interactable.
    std::shared_ptr<Sprite> disabledSprite;

    // Held down, with the pointer still on it.
    bool isPressed() const;

    DESCRIBE(Widget, Control, sink, pressedTint, disabledTint, disabledSprite)
};

}  // namespace tamberlode
