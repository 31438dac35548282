// The scene: every object that is alive, and the loading of another in its place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

namespace tamberlode::scene {

// Empty before the first load.
const std::string& name();

// At the end of the frame, destroys every root that is not kept across scenes and brings in the
// children of the built-in template "Scenes/<name>". Of several requests in a frame the last one
// counts. An unknown name throws at once.
void Load(std::string_view name);

// True from a request until the end of its frame.
bool isLoadPending();

// Called as a load takes effect, while the scene that is left still stands. What it destroys goes
// with that scene, in the same frame.
Callback<void()>& onLeaving();

const SceneObject::List& roots();

// Every component but transforms that has been created and not destroyed, oldest first. Do not
// change the scene while walking it.
const std::vector<Component*>& components();

// The first active object of that name, parents first; or null.
SceneObject* Find(std::string_view name);

// The components of active objects that are a T.
template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    for (const auto& root : roots()) {
        for (T* match : root->GetComponentsInChildren<T>()) found.push_back(match);
    }
    return found;
}

template <class T>
T* FindComponent() {
    const std::vector<T*> found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace tamberlode::scene
