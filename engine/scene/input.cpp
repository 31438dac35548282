#include "engine/scene/input.h"

#include <variant>
#include <vector>

namespace tamberlode::input {
namespace {

using Control = std::variant<MouseButton, Key>;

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
} state;

bool IsLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool IsTransition(TouchPhase phase) {
    return phase == TouchPhase::Began || IsLifted(phase);
}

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
    if (IsTransition(touch->phase)) return false;
    if (change.phase == TouchPhase::Began) return true;
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    if (IsLifted(change.phase) || touch->delta != Vector2{}) touch->phase = change.phase;
    return true;
}

bool Take(const Switch& change) {
    Switch& known = SwitchOf(change.control);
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
    return known.changed && known.held == down;
}

}  // namespace

std::span<const Touch> touches() {
    return state.touches;
}

Vector2 mousePosition() {
    return state.mouse;
}

float wheel() {
    return state.wheel;
}

bool IsHeld(MouseButton button) {
    return SwitchOf(button).held;
}

bool WentDown(MouseButton button) {
    return Went(button, true);
}

bool WentUp(MouseButton button) {
    return Went(button, false);
}

bool IsHeld(Key key) {
    return SwitchOf(key).held;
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
    std::erase_if(state.touches, [](const Touch& touch) { return IsLifted(touch.phase); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    for (Switch& known : state.switches) known.changed = false;
    state.wheel = 0;
    state.typed.clear();

    const auto take = [](const auto& change) { return Take(change); };
    auto next = state.waiting.begin();
    while (next != state.waiting.end() && std::visit(take, *next)) ++next;
    state.waiting.erase(state.waiting.begin(), next);

    if (!state.touches.empty()) state.mouse = state.touches.front().position;
}

}  // namespace tamberlode::input
