/*
 * Builds object trees and leaves their life in the scene to World. An object is made detached,
 * with its Transform, and becomes part of the scene only when EnterScene hands it over; Create and
 * Instantiate both go this way. Later changes of activity or parent, and components added to an
 * active object, end in a call of World's Refresh. Destruction is passed on to World entirely.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/errors.h"
#include "engine/scene/copy.h"
#include "engine/scene/world.h"

namespace tamberlode {
namespace {

SceneObject& EnterScene(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& entered = *object;
    SceneObject::List objects;
    objects.push_back(std::move(object));
    World::instance().Enter(std::move(objects), parent);
    return entered;
}

// Counted from 0, as they first turn up. A class with two type_infos just gets two numbers.
std::ptrdiff_t NumberOfClass(const std::type_info& type) {
    static auto& met = *new std::vector<const std::type_info*>;
    // The position in the list is the number, and the position past the end means a class not met
    // before.
    const auto number = std::find(met.begin(), met.end(), &type) - met.begin();
    if (number == std::ssize(met)) met.push_back(&type);
    return number;
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
    // Must be the first component, since transform() casts the front of the list without a check.
    AddComponent<Transform>();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return EnterScene(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    World::instance().Refresh(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace) {
    if (parent == _parent) return;
    Transform& own = transform();
    // Read before the move, as the world values depend on the parent that is about to change.
    const Vector3 position = own.position();
    const Rotation rotation = own.rotation();
    const Vector3 scale = own.scale();

    World::instance().Reparent(*this, parent);
    if (keepWorldPlace) {
        const Vector3 above = parent ? parent->transform().scale() : Vector3::Uniform(1);
        own.SetPosition(position);
        own.SetRotation(rotation);
        // With world scale 2 under a parent of scale 4 the local scale becomes 0.5. A parent that
        // is flat on some axis can't be divided by, and then the local scale stays as it was.
        if (above.x != 0 && above.y != 0 && above.z != 0) {
            own.localScale = {scale.x / above.x, scale.y / above.y, scale.z / above.z};
        }
    }
    World::instance().Refresh(*this);
}

void SceneObject::MoveToLastSibling() {
    // SetParent returns early for the same parent, so this goes to World directly.
    World::instance().Reparent(*this, _parent);
}

bool SceneObject::IsAtOrBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsAtOrBelow(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        // Children that share a name are tried in turn: if the first "Panel" has no "Title",
        // "Panel/Title" is sought in the next.
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    // Classes numbered from kNumberedClasses on all share that value, so it does not tell them
    // apart.
    added._classNumber = static_cast<std::uint8_t>(
        std::min<std::ptrdiff_t>(NumberOfClass(typeid(added)), Component::kNumberedClasses));
    if (const auto* anchor = added.As<Anchor>()) transform()._anchor = anchor;
    if (_active) World::instance().Refresh(added);
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw NoneError("The object " + name + " has no " + ClassName(type));
}

std::string ToText(const SceneObject& object) {
    return object.name + " (SceneObject)";
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = CopyDetached(original);
    // A copy of a copy ends in "(Clone)(Clone)".
    copy->name += "(Clone)";
    return EnterScene(std::move(copy), parent);
}

void Destroy(SceneObject& object, float delay) {
    World::instance().DestroyLater(object, delay);
}

void Destroy(Component& component) {
    World::instance().DestroyLater(component, 0);
}

void DestroyNow(SceneObject& object) {
    World::instance().DestroyNow(object);
}

void DestroyNow(Component& component) {
    World::instance().DestroyNow(component);
}

}  // namespace tamberlode
