// A pool of scene objects that takes no notice of their names. They wait, switched off, under a
// root that survives scene loads.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/resources/object_pool.h"

namespace tamberlode {

template <>
struct PoolTraits<SceneObject> {
    using Handle = Ref<SceneObject>;
    static Handle Create() { return SceneObject::Create("PooledObject"); }
};

class GameObjectPool {
public:
    // Active and without a parent; a new, empty object when the pool has none.
    static SceneObject& Get();
    static void Release(SceneObject& toRelease);

    static void OnGet(SceneObject& object) { object.SetActive(true); }
    static void OnRelease(SceneObject& object) { object.SetActive(false); }
};

// Hands its object back to GameObjectPool a while after each enabling.
class GameObjectPoolAutoDestroy final : public Component {
public:
    float Destroy_Time = 1;  // in seconds of scaled time

private:
    void Enabled() override;
    void Update() override;

    bool mStart = false;
    double mStartTime = 0;

    DESCRIBE(GameObjectPoolAutoDestroy, Component, Destroy_Time)
};

}  // namespace tamberlode
