// Shortcuts for everyday work with scene objects.
#pragma once

#include "engine/scene/scene_object.h"

namespace tamberlode::GameEngine {

class GameObjectHelper {
public:
    // Adds the component first when it is missing.
    template <class T>
    static T& GetMissingScript(SceneObject& object) {
        if (T* found = object.GetComponent<T>()) return *found;
        return object.AddComponent<T>();
    }

    // For all below the object too, active or not.
    static void SetLayer(SceneObject& object, int layer);
    // Without the reset, the child keeps its place in the world.
    static void SetChild(SceneObject& object, SceneObject* child, bool isResetTransform);
};

class TransformHelper {
public:
    template <class T>
    static T& GetMissingScript(const Transform& transform) {
        return GameObjectHelper::GetMissingScript<T>(transform.object());
    }

    // The direct children first, then below each of them in turn; null when there is none. A depth
    // of 0 stops at the direct children, and a negative one never does.
    static Transform* SearchChild(const Transform& transform, std::string_view childName,
                                  int recursivelyDepth);
    static void Reset(Transform& transform);

private:
    static Transform* DoSearchChild(const SceneObject& parent, std::string_view name, int depth);
};

}  // namespace tamberlode::GameEngine
