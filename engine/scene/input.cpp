/*
 * Turns changes that arrive at any moment into one steady picture per frame. The Feed functions
 * only append to a single queue; BeginFrame clears what lasted one frame, then hands the queued
 * changes in order to the Take overload for their type until one refuses. The refused change and
 * all behind it stay queued, which keeps the order between fingers, buttons, keys and text. The
 * queries read the same shared state, and between two calls of BeginFrame only Withhold alters
 * their answers.
 */
#include "engine/scene/input.h"

#include <optional>
#include <variant>
#include <vector>

namespace tamberlode::input {
namespace {

// The finger number under which the mouse appears in pointers().
constexpr std::int64_t kMouseFinger = INT64_MIN;

using Control = std::variant<MouseButton, Key>;

// Serves both as a queued change, where `held` is the state asked for and `changed` stays false,
// and as the known state of a control, where `changed` marks a switch in this frame.
struct Switch {
    Control control;
    bool held = false;
    bool changed = false;
};

struct MouseMove {
    Vector2 position;
};
struct WheelTurn {
    float notches;
};
struct ReleaseAll {};
using Change = std::variant<Touch, Switch, MouseMove, WheelTurn, std::string, ReleaseAll>;

struct {
    std::vector<Change> waiting;
    std::vector<Touch> touches;
    std::vector<Switch> switches;
    Vector2 mouse;
    float wheel = 0;
    std::string typed;
    std::optional<Touch> mouseAsFinger;
    bool releasedAll = false;
    bool withheld = false;
} state;

bool IsLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool IsTransition(TouchPhase phase) {
    return phase == TouchPhase::Began || IsLifted(phase);
}

// A control not met before is added as not held. The reference lasts until a further control is
// added, since the vector may then move its contents.
Switch& SwitchOf(Control control) {
    for (Switch& known : state.switches) {
        if (known.control == control) return known;
    }
    return state.switches.emplace_back(Switch{control});
}

// Each Take applies one change, or answers false when the change must wait for the next frame.

bool Take(const Touch& change) {
    const auto touch =
        std::find_if(state.touches.begin(), state.touches.end(),
                     [&](const Touch& known) { return known.finger == change.finger; });
    if (touch == state.touches.end()) {
        if (change.phase == TouchPhase::Began) state.touches.push_back(change);
        return true;
    }
    // A finger that landed or lifted in this frame takes nothing more, so even a move waits for
    // the next one.
    if (IsTransition(touch->phase)) return false;
    if (change.phase == TouchPhase::Began) return true;
    // Several moves in a frame add up: from (10, 10) to (13, 10) and on to (15, 10) gives a delta
    // of (5, 0).
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    // A reported move that leads nowhere leaves the finger Stationary, while a lift counts even
    // without movement.
    if (IsLifted(change.phase) || touch->delta != Vector2{}) touch->phase = change.phase;
    return true;
}

bool Take(const Switch& change) {
    Switch& known = SwitchOf(change.control);
    // A repeated key-down changes nothing and is used up here, before the check below could make
    // it hold up the queue.
    if (known.held == change.held) return true;
    if (known.changed) return false;
    known.held = change.held;
    known.changed = true;
    return true;
}

// A click is seen where it happened, so the mouse moves on only in the next frame.
bool Take(const MouseMove& move) {
    for (const Switch& known : state.switches) {
        if (known.changed && std::holds_alternative<MouseButton>(known.control)) {
            return move.position == state.mouse;
        }
    }
    state.mouse = move.position;
    return true;
}

bool Take(const WheelTurn& turn) {
    state.wheel += turn.notches;
    return true;
}

bool Take(const std::string& text) {
    state.typed += text;
    return true;
}

bool Take(const ReleaseAll&) {
    state.releasedAll = true;
    for (Touch& touch : state.touches) {
        if (!IsLifted(touch.phase)) touch.phase = TouchPhase::Canceled;
    }
    for (Switch& known : state.switches) {
        if (known.held) known = {known.control, false, true};
    }
    return true;
}

bool Went(Control control, bool down) {
    const Switch& known = SwitchOf(control);
    return !state.withheld && known.changed && known.held == down;
}

std::optional<Touch> MouseAsFinger(Vector2 delta) {
    const Switch& left = SwitchOf(MouseButton::Left);
    // The frame of the release still counts, so that Ended or Canceled is seen once.
    if (!left.held && !left.changed) return std::nullopt;
    TouchPhase phase = delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    if (left.changed) phase = left.held ? TouchPhase::Began : TouchPhase::Ended;
    if (!left.held && state.releasedAll) phase = TouchPhase::Canceled;
    return Touch{kMouseFinger, phase, state.mouse, delta};
}

}  // namespace

std::span<const Touch> touches() {
    return state.withheld ? std::span<const Touch>() : state.touches;
}

Vector2 mousePosition() {
    return state.mouse;
}

float wheel() {
    return state.withheld ? 0 : state.wheel;
}

bool IsHeld(MouseButton button) {
    return !state.withheld && SwitchOf(button).held;
}

bool WentDown(MouseButton button) {
    return Went(button, true);
}

bool WentUp(MouseButton button) {
    return Went(button, false);
}

bool IsHeld(Key key) {
    return !state.withheld && SwitchOf(key).held;
}

bool WentDown(Key key) {
    return Went(key, true);
}

bool WentUp(Key key) {
    return Went(key, false);
}

const std::string& typedText() {
    return state.typed;
}

std::span<const Touch> pointers() {
    if (state.touches.empty() && state.mouseAsFinger) return {&*state.mouseAsFinger, 1};
    return state.touches;
}

const Touch* FindPointer(std::int64_t finger) {
    for (const Touch& pointer : pointers()) {
        if (pointer.finger == finger) return &pointer;
    }
    return nullptr;
}

void Withhold(bool withheld) {
    state.withheld = withheld;
}

bool isWithheld() {
    return state.withheld;
}

void FeedTouch(std::int64_t finger, TouchPhase phase, Vector2 position) {
    state.waiting.emplace_back(Touch{finger, phase, position, {}});
}

void FeedMouseMove(Vector2 position) {
    state.waiting.emplace_back(MouseMove{position});
}

void FeedMouseButton(MouseButton button, bool down) {
    state.waiting.emplace_back(Switch{button, down});
}

void FeedWheel(float notches) {
    state.waiting.emplace_back(WheelTurn{notches});
}

void FeedKey(Key key, bool down) {
    state.waiting.emplace_back(Switch{key, down});
}

void FeedText(std::string_view text) {
    state.waiting.emplace_back(std::string(text));
}

void FeedReleaseAll() {
    state.waiting.emplace_back(ReleaseAll{});
}

void BeginFrame() {
    // Must come before the loop below, which overwrites the phases that mark lifted fingers.
    std::erase_if(state.touches, [](const Touch& touch) { return IsLifted(touch.phase); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    for (Switch& known : state.switches) known.changed = false;
    state.wheel = 0;
    state.typed.clear();
    state.releasedAll = false;
    const Vector2 mouseBefore = state.mouse;

    const auto take = [](const auto& change) { return Take(change); };
    // The resets above leave no transition behind, so the first waiting change is always accepted
    // and the queue moves on every frame. With a key's down and up both waiting, the down is taken
    // now and the up in the next frame.
    auto next = state.waiting.begin();
    while (next != state.waiting.end() && std::visit(take, *next)) ++next;
    state.waiting.erase(state.waiting.begin(), next);

    if (state.withheld) state.typed.clear();
    state.mouseAsFinger = MouseAsFinger(state.mouse - mouseBefore);
    // Comes last, so that the finger's movement in this frame stays out of the delta computed for
    // the mouse.
    if (!state.touches.empty()) state.mouse = state.touches.front().position;
}

}  // namespace tamberlode::input
