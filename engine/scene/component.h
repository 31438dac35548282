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

    SceneObject* _object = nullptr;
    bool enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;

    DESCRIBE(Component, void, enabled)
};

}  // namespace tamberlode
