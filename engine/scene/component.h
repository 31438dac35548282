// A component gives a scene object behaviour. Its object owns it.
//
// Its steps come in this order, each under a guard that logs an exception and goes on:
//
//   Created      once, when its object is first active; the described fields are already set
//   Enabled      whenever it becomes enabled on an active object
//   Start        once, before its first frame step, when all that came with it has been created
//   FixedUpdate, Update, LateUpdate, DrawGui   each frame while enabled (see frame_loop.h)
//   Paused, Focused, Quitting                  when the platform says so
//   Disabled     whenever it stops being enabled on an active object
//   Destroyed    once, if it was created; handles to it still work
//
// Within a step, components run in the order in which they were created: parents before children.
// The components of a template get no steps.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace tamberlode {

class SceneObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet there while the constructor runs.
    SceneObject& object() const { return *_object; }
    Transform& transform() const;
    const std::string& name() const;

    // This component as a T, or null: a dynamic_cast that is worked out once for each class, since
    // painting one frame asks thousands of times.
    template <class T>
    T* As();

    // Another component of the same object; these need scene_object.h.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& Require() const;

    bool isEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and on an active object.
    bool isRunning() const { return _running; }

    // On an inactive object this logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The packer calls this on every component of every scene and template, once all fields are
    // set. It throws when the data makes no sense.
    virtual void Validate() const {}

protected:
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void DrawGui() {}
    virtual void Paused(bool /*paused*/) {}
    virtual void Focused(bool /*focused*/) {}
    virtual void Quitting() {}
    virtual void Disabled() {}
    virtual void Destroyed() {}

private:
    friend class SceneObject;
    friend class World;

    // A class beyond these has this number, and nothing is remembered of it.
    static constexpr std::uint8_t kNumberedClasses = 255;

    SceneObject* _object = nullptr;
    std::uint8_t _classNumber = kNumberedClasses;
    bool enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;

    DESCRIBE(Component, void, enabled)
};

template <class T>
inline T* Component::As() {
    // How far the T lies from the component, for each class; 0 stands for not yet known.
    constexpr std::int32_t kNoMatch = 1;
    constexpr std::int32_t kBias = 1 << 24;
    static std::int32_t answers[kNumberedClasses + 1];

    char* const self = reinterpret_cast<char*>(this);
    std::int32_t& answer = answers[_classNumber];
    if (answer == kNoMatch) return nullptr;
    if (answer != 0) [[likely]] {
        return reinterpret_cast<T*>(self + (answer - kBias));
    }
    T* const found = dynamic_cast<T*>(this);
    if (_classNumber < kNumberedClasses) {
        const auto* address = reinterpret_cast<const char*>(found);
        answer = found ? kBias + static_cast<std::int32_t>(address - self) : kNoMatch;
    }
    return found;
}

}  // namespace tamberlode
