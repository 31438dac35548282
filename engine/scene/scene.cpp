/*
 * Looks up active objects by name and passes everything else on to the one World, which holds all
 * the state.
 */
#include "engine/scene/scene.h"

#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace tamberlode::scene {
namespace {

SceneObject* FindActive(const SceneObject::List& objects, std::string_view wanted) {
    for (const auto& object : objects) {
        // An object is active only if all its ancestors are, so everything below an inactive one
        // can be skipped.
        if (!object->isActive()) continue;
        if (object->name == wanted) return object.get();
        if (SceneObject* found = FindActive(object->children(), wanted)) return found;
    }
    return nullptr;
}

}  // namespace

const std::string& name() {
    return World::instance().sceneName();
}

void Load(std::string_view name) {
    auto contents = resources::Load<Template>("Scenes/" + std::string(name));
    // Thrown before World hears of the request, so a wrong name leaves an earlier request in
    // place.
    if (!contents) throw MissingKeyError(Format("No scene is named \"{0}\"", name));
    World::instance().RequestLoad(std::string(name), std::move(contents));
}

bool isLoadPending() {
    return World::instance().isLoadPending();
}

Callback<void()>& onLeaving() {
    return World::instance().onLeaving();
}

const SceneObject::List& roots() {
    return World::instance().roots();
}

const std::vector<Component*>& components() {
    return World::instance().components();
}

SceneObject* Find(std::string_view name) {
    return FindActive(roots(), name);
}

}  // namespace tamberlode::scene
