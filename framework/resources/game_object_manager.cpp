/*
 * Reuses scene objects by keeping finished ones in a pool keyed by name. Creating by pool takes
 * the longest waiting object of a name, or instantiates one when none waits;
 * DestroyGameObjectByPool puts an object back below a common parent instead of destroying it. The
 * object's own name is the key on its way back, so renaming it while in use puts it under another
 * key. The pool holds Refs, and those whose objects are gone are dropped at the next access to
 * their name.
 */
#include "framework/resources/game_object_manager.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/resources/resources_manager.h"
#include "framework/services/timer.h"

namespace tamberlode {
namespace {

using Pooled = std::vector<Ref<SceneObject>>;

Ref<Transform> s_poolParent;
std::map<std::string, Pooled> s_objectPool;

// The living objects of a name, oldest first.
Pooled& PooledAs(const std::string& name) {
    Pooled& objects = s_objectPool[name];
    std::erase(objects, Ref<SceneObject>());
    return objects;
}

bool Holds(const Pooled& objects, const SceneObject& object) {
    return std::any_of(objects.begin(), objects.end(),
                       [&](const Ref<SceneObject>& pooled) { return pooled.get() == &object; });
}

const SceneObject& Required(const SceneObject* prefab) {
    if (!prefab) throw NoneError("CreateGameObject error : l_prefab  is null");
    return *prefab;
}

// Null both for a name that is not found and for an asset that is no Template, so CreateGameObject
// reports either with the same error.
std::shared_ptr<Template> FindTemplate(const std::string& name) {
    try {
        return ResourcesManager::Load<Template>(name)->As<Template>();
    } catch (const MissingKeyError&) {
        return nullptr;
    }
}

// The type of `source`, a name or a prefab, picks the CreateGameObject overload. A pooled object's
// position is not reset here, so one that was put away at s_OutOfRange has to be placed by the
// caller.
template <class Source>
SceneObject& TakeOrCreate(const std::string& key, const Source& source, SceneObject* parent,
                          bool isSetActive) {
    SceneObject* object = nullptr;
    if (Pooled& pooled = PooledAs(key); pooled.empty()) {
        object = &GameObjectManager::CreateGameObject(source, parent);
    } else {
        object = pooled.front().get();
        pooled.erase(pooled.begin());
    }
    if (isSetActive) object->SetActive(true);
    object->SetParent(parent);
    return *object;
}

}  // namespace

Transform& GameObjectManager::PoolParent() {
    if (!s_poolParent) {
        auto* manager = scene::FindComponent<GameObjectManager>();
        if (!manager) {
            manager = &SceneObject::Create("GameObjectManager").AddComponent<GameObjectManager>();
        }
        s_poolParent = manager->transform();
    }
    return *s_poolParent;
}

SceneObject& GameObjectManager::CreateGameObject(const std::string& gameObjectName,
                                                 SceneObject* parent) {
    const std::shared_ptr<Template> prefab = FindTemplate(gameObjectName);
    if (!prefab) throw MissingKeyError("CreateGameObject error dont find :" + gameObjectName);
    return CreateGameObject(&prefab->root(), parent);
}

SceneObject& GameObjectManager::CreateGameObject(const SceneObject* prefab, SceneObject* parent) {
    const SceneObject& original = Required(prefab);
    SceneObject& object = Instantiate(original, parent ? parent : &PoolParent().object());
    // The name becomes the pool key later. An object made by name is therefore found again under
    // that name only if the template's root bears it.
    object.name = original.name;
    return object;
}

SceneObject& GameObjectManager::CreateGameObjectByPool(const std::string& name, SceneObject* parent,
                                                       bool isSetActive) {
    return TakeOrCreate(name, name, parent, isSetActive);
}

SceneObject& GameObjectManager::CreateGameObjectByPool(const SceneObject* prefab,
                                                       SceneObject* parent, bool isSetActive) {
    return TakeOrCreate(Required(prefab).name, prefab, parent, isSetActive);
}

void GameObjectManager::CreateGameObjectByPoolAsync(const std::string&,
                                                    const Callback<void(SceneObject&)>&,
                                                    SceneObject*, bool) {
    log::Error("xxx");
}

void GameObjectManager::DestroyGameObjectByPool(SceneObject& obj, bool isSetActive) {
    const std::string key = ReplaceAll(obj.name, "(Clone)", "");
    Pooled& pooled = PooledAs(key);
    // Checked before anything is changed, since an object pooled twice would be handed out to two
    // callers.
    if (Holds(pooled, obj)) {
        throw Error("DestroyGameObjectByPool:-> Repeat Destroy GameObject !" + ToText(obj));
    }
    pooled.push_back(obj);
    if (isSetActive) {
        obj.SetActive(false);
    } else {
        obj.transform().SetPosition(s_OutOfRange);
    }
    // "Logo(Clone)" is pooled as "Logo" and has to bear that name too, because IsExist looks an
    // object up by its current name.
    obj.name = key;
    obj.SetParent(&PoolParent().object());
}

// The object stays in use until the time is up. If it has been pooled by hand and is still waiting
// then, the repeat check throws.
void GameObjectManager::DestroyGameObjectByPool(SceneObject& go, float time) {
    Timer::DelayCallBack(
        time, {&go, [](SceneObject& object, const Args&) { DestroyGameObjectByPool(object); }});
}

bool GameObjectManager::IsExist(const std::optional<std::string>& objectName) {
    if (objectName) return !PooledAs(*objectName).empty();
    log::Error("GameObjectManager objectName is null!");
    return false;
}

bool GameObjectManager::IsExist(const SceneObject& go) {
    return Holds(PooledAs(go.name), go);
}

// Each key is copied, because CleanPoolByName would otherwise hold a reference into the very entry
// that it erases.
void GameObjectManager::CleanPool() {
    while (!s_objectPool.empty()) CleanPoolByName(std::string(s_objectPool.begin()->first));
}

void GameObjectManager::CleanPoolByName(const std::string& name) {
    for (const Ref<SceneObject>& object : PooledAs(name)) Destroy(*object);
    s_objectPool.erase(name);
}

}  // namespace tamberlode
