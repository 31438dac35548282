/*
 * Turns pointer input into calls on controls, following one pointer at a time. Each Step first
 * carries on the held gesture, then lets a new pointer land, and turns the wheel only while none
 * is held. Landing looks for the nearest objects that take a press or a drag and remembers their
 * usable controls in two lists; the moves that follow decide between a click and a drag. The lists
 * are emptied before their ending events go out, so a handler that ends the gesture again sends
 * nothing twice.
 */
#include "engine/ui/event_system.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/gui.h"

namespace tamberlode {
namespace {

using Controls = std::vector<Ref<Control>>;

constexpr float kDragThreshold = 12;  // design pixels

std::vector<EventSystem*>& running() {
    static auto& systems = *new std::vector<EventSystem*>;
    return systems;
}

// The returned list is refilled by the next raycast, so it must be copied if handlers may run
// while it is in use.
const std::vector<SceneObject*>& HitsAt(Vector2 position) {
    static auto& hits = *new std::vector<SceneObject*>;
    GraphicRaycaster::CastAll(position, hits);
    return hits;
}

Control* AsTaker(Component& component, Gesture gesture) {
    auto* control = dynamic_cast<Control*>(&component);
    return control && control->isRunning() && control->Takes(gesture) ? control : nullptr;
}

SceneObject* FindTaker(SceneObject* hit, Gesture gesture) {
    for (SceneObject* object = hit; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (AsTaker(*component, gesture)) return object;
        }
    }
    return nullptr;
}

Controls UsableTakers(SceneObject* hit, Gesture gesture) {
    Controls controls;
    // The search stops at the nearest taker even if none of its controls is usable. The list is
    // then empty, and nothing higher up gets the gesture.
    const SceneObject* taker = FindTaker(hit, gesture);
    if (!taker) return controls;
    for (const auto& component : taker->components()) {
        Control* control = AsTaker(*component, gesture);
        if (control && control->isUsable()) controls.emplace_back(control);
    }
    return controls;
}

// True for an empty list; a reference that has become null makes it false.
bool AreUsable(const Controls& controls) {
    return std::all_of(controls.begin(), controls.end(),
                       [](const Ref<Control>& control) { return control && control->isUsable(); });
}

SceneObject* ObjectOf(const Controls& controls) {
    return controls.empty() || !controls.front() ? nullptr : &controls.front()->object();
}

// A handler may end the gesture and so empty the list; those after it then hear nothing.
template <class Event, class... Arguments>
void Send(const Controls& controls, Event event, const Arguments&... arguments) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control* control = controls[i].get();
        if (control) Guard("a UI event", [&] { (control->*event)(arguments...); });
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    return running().empty() ? nullptr : running().front();
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vector2 position) {
    const std::vector<SceneObject*>& hits = HitsAt(position);
    return {hits.begin(), hits.end()};
}

SceneObject* EventSystem::Raycast(Vector2 position) {
    const std::vector<SceneObject*>& hits = HitsAt(position);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUi() {
    const auto touches = input::touches();
    return Raycast(input::mousePosition()) ||
           std::any_of(touches.begin(), touches.end(),
                       [](const Touch& touch) { return Raycast(touch.position); });
}

SceneObject* EventSystem::pressed() const {
    return _overPressed ? ObjectOf(_pressed) : nullptr;
}

void EventSystem::Step() {
    // Withheld input ends the held gesture with its Up and EndDrag, but leaves the selection as it
    // is.
    if (input::isWithheld()) return LetGo();
    if (_pointer) Follow(input::FindPointer(*_pointer));
    for (const Touch& pointer : input::pointers()) {
        if (pointer.phase == TouchPhase::Began && !_pointer && isRunning()) Land(pointer);
    }
    if (input::wheel() != 0 && !_pointer && isRunning()) TurnWheel();
}

void EventSystem::Forget(const Control& control) {
    const auto holds = [&](const Controls& controls) {
        return std::any_of(controls.begin(), controls.end(),
                           [&](const Ref<Control>& held) { return held.get() == &control; });
    };
    // One lost control ends the gesture for its whole list.
    if (holds(_pressed)) EndPress();
    if (holds(_draggable)) EndDrag();
    if (holds(_selected)) Select({});
}

void EventSystem::Enabled() {
    running().push_back(this);
}

void EventSystem::Disabled() {
    // Taken off the list first, so the handlers that LetGo and Select call no longer find this
    // system as the current one.
    std::erase(running(), this);
    LetGo();
    Select({});
}

void EventSystem::Land(const Touch& pointer) {
    if (gui::Covers(pointer.position)) return;
    SceneObject* hit = Raycast(pointer.position);
    _event = {pointer.position, pointer.position, {}};
    _draggable = UsableTakers(hit, Gesture::Drag);
    const bool atOnce = !_draggable.empty() && _draggable.front()->dragsAtOnce();
    // A drag that begins at once leaves no press: there is no Down and no click, and the empty
    // list passed to Select deselects what was selected.
    if (!atOnce) _pressed = UsableTakers(hit, Gesture::Press);
    if (!_pressed.empty() || !_draggable.empty()) _pointer = pointer.finger;
    _overPressed = true;

    Select(_pressed);
    Send(_pressed, &Control::OnPointerDown, _event);
    if (atOnce) BeginDrag();
}

void EventSystem::Follow(const Touch* pointer) {
    if (!pointer || pointer->phase == TouchPhase::Canceled) return LetGo();
    _event.delta = pointer->position - std::exchange(_event.position, pointer->position);
    if (!AreUsable(_pressed)) EndPress();
    if (!AreUsable(_draggable)) EndDrag();

    const float travel = (_event.position - _event.pressPosition).length();
    if (_dragging) {
        if (_event.delta != Vector2{}) Send(_draggable, &Control::OnDrag, _event);
    } else if (!_draggable.empty() && travel > kDragThreshold * Canvas::screenScale()) {
        // The threshold is scaled to device pixels: at a scale of 2 the pointer must travel more
        // than 24 before the drag begins.
        BeginDrag();
    }
    // The takers are compared, not the objects hit, so a pointer that slides from a button onto a
    // label below it in the tree is still on the button.
    _overPressed = !_pressed.empty() &&
                   FindTaker(Raycast(_event.position), Gesture::Press) == ObjectOf(_pressed);
    if (pointer->phase != TouchPhase::Ended) return;

    // Copied because LetGo empties the press list. The Up thus comes before the click, and its
    // handler may disable a control, so usability is tested again.
    const Controls clicked = _overPressed ? _pressed : Controls();
    LetGo();
    if (isRunning() && AreUsable(clicked)) Send(clicked, &Control::OnPointerClick, _event);
}

void EventSystem::BeginDrag() {
    // The press gets its Up now and its list is emptied, so lifting the pointer after a drag makes
    // no click.
    EndPress();
    _dragging = !_draggable.empty();
    Send(_draggable, &Control::OnBeginDrag, _event);
    Send(_draggable, &Control::OnDrag, _event);
}

void EventSystem::Select(Controls controls) {
    if (controls == _selected) return;
    Send(std::exchange(_selected, std::move(controls)), &Control::OnDeselect);
    Send(_selected, &Control::OnSelect, _event);
}

void EventSystem::TurnWheel() {
    const Vector2 position = input::mousePosition();
    if (gui::Covers(position)) return;
    Send(UsableTakers(Raycast(position), Gesture::Wheel), &Control::OnWheel,
         PointerEvent{position, position, {}, input::wheel()});
}

void EventSystem::EndPress() {
    Send(std::exchange(_pressed, {}), &Control::OnPointerUp, _event);
}

void EventSystem::EndDrag() {
    // A drag that has not begun is dropped without an EndDrag, since its controls had no BeginDrag
    // either.
    const Controls controls = std::exchange(_draggable, {});
    if (std::exchange(_dragging, false)) Send(controls, &Control::OnEndDrag, _event);
}

void EventSystem::LetGo() {
    _pointer.reset();
    EndPress();
    EndDrag();
}

}  // namespace tamberlode
