// An object of the scene: a name, a place in the hierarchy and a list of components. The scene
// owns the roots, an object its children and its components; everyone else holds a Ref.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace tamberlode {

// Layers are numbers from 0 to 31, and a mask has one bit for each.
constexpr int kDefaultLayer = 0;
constexpr int kUiLayer = 5;
constexpr int kAllLayers = -1;

class SceneObject final : public Object {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    // A new active object of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    int layer = kDefaultLayer;

    bool IsInLayers(int mask) const { return layer >= 0 && layer < 32 && ((mask >> layer) & 1); }

    Transform& transform() const { return static_cast<Transform&>(*_components.front()); }

    // The object's own switch.
    bool activeSelf() const { return _activeSelf; }
    // Switched on, as all its ancestors are, and part of the scene rather than of a template.
    bool isActive() const { return _active; }
    void SetActive(bool active);

    SceneObject* parent() const { return _parent; }
    // Walk it by index, or over a copy, when the walk may add, move or destroy children.
    const List& children() const { return _children; }
    // The object becomes the last child, or the last root. Without `keepWorldPlace` it keeps its
    // local position, rotation and scale instead.
    void SetParent(SceneObject* parent, bool keepWorldPlace = true);
    void MoveToLastSibling();
    bool IsAtOrBelow(const SceneObject& ancestor) const;
    // A child by name, or a descendant by a path such as "Panel/Title"; inactive ones too.
    SceneObject* FindChild(std::string_view path) const;

    // Calls `visit` for this object and all below it, parents first.
    template <class Visitor>
    void Visit(Visitor&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Visit(visit);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // On an active object the component is created and enabled before this returns.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    // The first component that is a T, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = component->template As<T>()) return found;
        }
        return nullptr;
    }

    // The same, but a missing component is a NoneError.
    template <class T>
    T& Require() const {
        if (T* found = GetComponent<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParents<T>();
    }

    // On this object and below it, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        Visit([&](SceneObject& object) {
            if (!includeInactive && !object._active) return;
            for (const auto& component : object._components) {
                if (auto* match = component->template As<T>()) found.push_back(match);
            }
        });
        return found;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // A root so marked survives scene loads, with all below it.
    void KeepAcrossScenes() { _kept = true; }

    // For templates: objects outside the scene, which get no steps.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

private:
    friend class World;

    explicit SceneObject(std::string objectName);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    List _children;
    bool _inScene = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _kept = false;
    bool _dying = false;
};

// "Name (SceneObject)".
std::string ToText(const SceneObject& object);

// A copy of an object and all below it, put into the scene with the original's local place and its
// name followed by "(Clone)". Described fields are copied; references that pointed inside the
// original point inside the copy.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

// At the end of the frame; with a delay, of the frame in which that much scaled time has passed.
void Destroy(SceneObject& object, float delay = 0);
void Destroy(Component& component);

// At once: the last steps run and handles end. The memory still lasts to the end of the frame.
void DestroyNow(SceneObject& object);
void DestroyNow(Component& component);

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

template <class T>
T& Component::Require() const {
    return _object->Require<T>();
}

}  // namespace tamberlode
