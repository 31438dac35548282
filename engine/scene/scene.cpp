#include "engine/scene/scene.h"

#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace tamberlode::scene {
namespace {

SceneObject* FindActive(const SceneObject::List& objects, std::string SceneObject::*label,
                        std::string_view wanted) {
    for (const auto& object : objects) {
        if (!object->isActive()) continue;
        if ((*object).*label == wanted) return object.get();
        if (SceneObject* found = FindActive(object->children(), label, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

const std::string& name() {
    return World::instance().sceneName();
}

void Load(std::string_view name) {
    auto contents = resources::Load<Template>("Scenes/" + std::string(name));
    if (!contents) throw MissingKeyError(Format("No scene is named \"{0}\"", name));
    World::instance().RequestLoad(std::string(name), std::move(contents));
}

bool isLoadPending() {
    return World::instance().isLoadPending();
}

const SceneObject::List& roots() {
    return World::instance().roots();
}

const std::vector<Component*>& components() {
    return World::instance().components();
}

SceneObject* Find(std::string_view name) {
    return FindActive(roots(), &SceneObject::name, name);
}

SceneObject* FindByTag(std::string_view tag) {
    return FindActive(roots(), &SceneObject::tag, tag);
}

}  // namespace tamberlode::scene
