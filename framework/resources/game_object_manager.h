// Makes scene objects from templates, and keeps released ones by name to be taken again.
//
// The object that carries this component is the pool root: the parent of pooled objects, and of
// new ones that are given no other. A scene without one gets one at the first need. Pooled objects
// that were destroyed from outside are skipped.
#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class GameObjectManager final : public Component {
public:
    // Where objects wait that were released but not switched off.
    static constexpr Vector3 s_OutOfRange{9000, 9000, 9000};

    static Transform& PoolParent();

    // Always a new object, with the template's name and local place.
    static SceneObject& CreateGameObject(const std::string& gameObjectName,
                                         SceneObject* parent = nullptr);
    static SceneObject& CreateGameObject(const SceneObject* prefab, SceneObject* parent = nullptr);

    // The longest-pooled object of that name, else a new one. Without a parent it becomes a root.
    static SceneObject& CreateGameObjectByPool(const std::string& name,
                                               SceneObject* parent = nullptr,
                                               bool isSetActive = true);
    static SceneObject& CreateGameObjectByPool(const SceneObject* prefab,
                                               SceneObject* parent = nullptr,
                                               bool isSetActive = true);
    // A placeholder: it logs an error and creates nothing.
    static void CreateGameObjectByPoolAsync(const std::string& name,
                                            const Callback<void(SceneObject&)>& callback,
                                            SceneObject* parent = nullptr, bool isSetActive = true);

    // Hands an object back: switched off, or without `isSetActive` moved out of sight. Handing it
    // back twice throws.
    static void DestroyGameObjectByPool(SceneObject& obj, bool isSetActive = true);
    // After `time` seconds of scaled time, if the object is still there.
    static void DestroyGameObjectByPool(SceneObject& go, float time);

    // Whether the pool holds an object of that name, or this very object.
    static bool IsExist(const std::optional<std::string>& objectName);
    static bool IsExist(const SceneObject& go);

    static void CleanPool();
    static void CleanPoolByName(const std::string& name);

    DESCRIBE(GameObjectManager, Component)
};

}  // namespace tamberlode
