// Events with one argument, to be fields of components. A scene wires them, and code may listen
// too:
//
//     changed: {calls: [{target: Hud, component: Counter, method: Show}]}
#pragma once

#include "engine/core/callback.h"
#include "engine/core/json_mapping.h"
#include "engine/scene/scene_object.h"

namespace tamberlode::GameEngine {

struct WiredCall {
    Ref<SceneObject> target;
    std::string component;  // its class
    std::string method;     // a described one

    // Does nothing once the target is gone. A target without that component is a NoneError.
    void Invoke(const Json& argument) const {
        if (!target) return;
        for (const auto& each : target->components()) {
            if (each->className() != component) continue;
            CallMethod(*each, method, argument);
            return;
        }
        throw NoneError(Format("The object {0} has no {1}", target->name, component));
    }

    DESCRIBE(WiredCall, void, target, component, method)
};

template <class Argument>
struct WiredEvent {
    std::vector<WiredCall> calls;
    Callback<void(const Argument&)> listeners;

    void Invoke(const Argument& argument) const {
        // Over a copy, since a call may change the wiring.
        for (const WiredCall& call : std::vector(calls)) call.Invoke(argument);
        listeners(argument);
    }

    DESCRIBE(WiredEvent, void, calls)
};

using IntEvent = WiredEvent<int>;
using StringEvent = WiredEvent<std::string>;
using FloatEvent = WiredEvent<float>;
using BoolEvent = WiredEvent<bool>;

}  // namespace tamberlode::GameEngine
