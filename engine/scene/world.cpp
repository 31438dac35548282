/*
 * Owns the roots of the scene and takes components through their lives. Objects that enter or are
 * switched pass through CollectChanges and Apply, which send Created, Enabled and Disabled; the
 * frame's steps then reach the components that are running and started. Destruction sends the last
 * steps, unlinks the object and parks it in _dead, so that the raw pointers in _stepped hold until
 * FreeTheDead. Steps may call back into the world at any moment, which is why flags are set before
 * calls and growing lists are walked by index.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/copy.h"
#include "engine/scene/template.h"

namespace tamberlode {
namespace {

// Moves one element's ownership out of the list. The element must be in it, since the result of
// the search is used as it is.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    const auto place = std::find_if(owners.begin(), owners.end(),
                                    [&](const auto& owner) { return owner.get() == &owned; });
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

World& World::instance() {
    // Never deleted, so that destructors of static objects can still reach the world while the
    // program exits.
    static auto& world = *new World;
    return world;
}

// Calls one step and logs what it throws under the class and step name, so that a failing
// component does not keep the others from their turn.
template <class... Arguments>
inline void World::Run(Component& component, const char* stepName,
                       void (Component::*step)(Arguments...), Arguments... arguments) {
    try {
        (component.*step)(arguments...);
    } catch (const std::exception& exception) {
        log::Exception(exception, component.className() + "::" + stepName);
    }
}

template <class... Arguments>
void World::RunAll(const char* stepName, void (Component::*step)(Arguments...),
                   Arguments... arguments) {
    // A step may add components to _stepped, so the size is read anew each time. Newcomers are
    // passed over here, because they have not been started.
    for (std::size_t i = 0; i < _stepped.size(); ++i) {
        Component& component = *_stepped[i];
        if (component._running && component._started) Run(component, stepName, step, arguments...);
    }
}

void World::StartNewComponents() {
    // The flag is cleared before the pass, so that a Start can ask for another one. If the fifth
    // component's Start enables the second, which has not started, the next pass reaches it.
    while (std::exchange(_startsPending, false)) {
        for (std::size_t i = 0; i < _stepped.size(); ++i) {
            Component& component = *_stepped[i];
            if (!component._running || component._started) continue;
            // Set before the call, so that Start is not repeated even if it throws.
            component._started = true;
            Run(component, "Start", &Component::Start);
        }
    }
}

void World::FixedUpdate() {
    RunAll("FixedUpdate", &Component::FixedUpdate);
}

void World::Update() {
    RunAll("Update", &Component::Update);
}

void World::LateUpdate() {
    RunAll("LateUpdate", &Component::LateUpdate);
}

void World::DrawGui() {
    RunAll("DrawGui", &Component::DrawGui);
}

void World::Pause(bool paused) {
    RunAll("Paused", &Component::Paused, paused);
}

void World::Focus(bool focused) {
    RunAll("Focused", &Component::Focused, focused);
}

void World::Quit() {
    RunAll("Quitting", &Component::Quitting);
    // Takes the kept roots too, which a scene load would spare.
    DestroyRoots(true);
    FreeTheDead();
}

void World::EndFrame() {
    // Freeing comes last, so that it covers what both the due destructions and the load have
    // killed.
    DestroyDue();
    if (_nextScene) Guard("a scene load", [&] { LoadRequested(); });
    FreeTheDead();
}

void World::Enter(SceneObject::List objects, SceneObject* parent) {
    if (parent && !parent->_inScene) throw NoneError(parent->name + " is not in the scene");
    // Changes are gathered over all the objects before the first step runs. A Created can thus
    // already find the other objects of its group in the scene.
    std::vector<Component*> changed;
    for (auto& owned : objects) {
        SceneObject& object =
            parent ? parent->Adopt(std::move(owned)) : *_roots.emplace_back(std::move(owned));
        object.Visit([](SceneObject& part) { part._inScene = true; });
        CollectChanges(object, changed);
    }
    Apply(changed);
}

void World::Reparent(SceneObject& object, SceneObject* parent) {
    if (!object._inScene || (parent && !parent->_inScene)) {
        throw NoneError("Only objects of the scene can be moved: " + object.name);
    }
    // An object put below itself would be owned by its own subtree and cut off from the roots, so
    // this is checked before anything is unlinked.
    if (parent && parent->IsAtOrBelow(object)) {
        throw RangeError(object.name + " cannot be put below itself");
    }
    std::unique_ptr<SceneObject> owned = Unlink(object);
    if (parent) {
        parent->Adopt(std::move(owned));
    } else {
        _roots.push_back(std::move(owned));
    }
}

std::unique_ptr<SceneObject> World::Unlink(SceneObject& object) {
    // The old parent tells which list owns the object: the parent's children, or the roots if
    // there was none.
    SceneObject* parent = std::exchange(object._parent, nullptr);
    return TakeOut(parent ? parent->_children : _roots, object);
}

void World::Refresh(SceneObject& object) {
    std::vector<Component*> changed;
    CollectChanges(object, changed);
    Apply(changed);
}

void World::Refresh(Component& component) {
    Component* const changed[] = {&component};
    Apply(changed);
}

void World::CollectChanges(SceneObject& object, std::vector<Component*>& changed) {
    const bool active =
        object._inScene && object._activeSelf && (!object._parent || object._parent->_active);
    // Children depend on this state, so where it stays the same the descent can end. Switching on
    // a child of an inactive parent, for example, changes nothing yet.
    if (active == object._active) return;
    object._active = active;
    for (const auto& component : object._components) {
        // Routines stop here, before Apply gets to send Disabled.
        if (!active) routines::StopAll(*component);
        changed.push_back(component.get());
    }
    for (const auto& child : object._children) CollectChanges(*child, changed);
}

// Any step may flip switches again, so each component's state is looked at only in its turn.
void World::Apply(std::span<Component* const> changed) {
    // Created goes round the whole batch before this call sends the first Enabled, so that Enabled
    // can rely on what the others set up. A component that is switched off still gets Created, as
    // long as its object is active; on an inactive object it waits until the object is activated.
    for (Component* component : changed) {
        if (component->_created || component->_dying || !component->_object->_active) continue;
        component->_created = true;
        // A transform has no steps, and is a third of all components.
        if (component != &component->transform()) _stepped.push_back(component);
        _livingIsStale = true;
        Run(*component, "Created", &Component::Created);
    }
    for (Component* component : changed) {
        const bool running = component->_created && !component->_dying && component->enabled &&
                             component->_object->_active;
        // Only a real change is sent. If an earlier step has already switched this component
        // through a nested call, nothing is left to do here.
        if (running == component->_running) continue;
        // Stored before the call, so that a Refresh from within the step does not send the same
        // change twice.
        component->_running = running;
        if (running) {
            _startsPending = _startsPending || !component->_started;
            Run(*component, "Enabled", &Component::Enabled);
        } else {
            Run(*component, "Disabled", &Component::Disabled);
        }
    }
}

// Only notes the time. Even without a delay, the victim lives on until EndFrame.
void World::DestroyLater(Object& victim, float delay) {
    _doomed.push_back({victim, clock::time() + delay});
}

void World::Finish(Component& component) {
    // Marked first, which makes a second call return at once and makes Apply count the component
    // as no longer running.
    if (std::exchange(component._dying, true)) return;
    _livingIsStale = true;
    // Sends Disabled if the component was running, so that it comes before Destroyed. One that
    // never got Created gets no Destroyed either.
    Refresh(component);
    if (component._created) Run(component, "Destroyed", &Component::Destroyed);
}

void World::DestroyNow(SceneObject& object) {
    if (!object._inScene || std::exchange(object._dying, true)) return;

    // The last steps may add to the tree or take from it, so it is gathered until nothing is new.
    for (bool found = true; found;) {
        std::vector<Component*> components = object.GetComponentsInChildren<Component>(true);
        std::erase_if(components, [](const Component* component) { return component->_dying; });
        for (Component* component : components) Finish(*component);
        found = !components.empty();
    }
    if (!object._inScene) return;  // one of those steps destroyed an ancestor

    object.Visit([](SceneObject& part) {
        // The flags are cleared directly rather than through Refresh, since the components have
        // had their last steps.
        part._inScene = part._active = false;
        part.Retire();
        for (const auto& component : part._components) component->Retire();
    });
    _dead.push_back(Unlink(object));
}

void World::DestroyNow(Component& component) {
    SceneObject& object = component.object();
    Transform& transform = object.transform();
    if (&component == &transform) throw RangeError("An object cannot lose its transform");
    if (!object._inScene || component._dying) return;
    Finish(component);
    // For a component that is no Anchor the cast gives null. That equals only an anchor that is
    // null already, so another component's anchor stays in place.
    if (transform._anchor == dynamic_cast<const Anchor*>(&component)) transform._anchor = nullptr;
    component.Retire();
    _dead.push_back(TakeOut(object._components, component));
}

void World::DestroyRoots(bool keptToo) {
    // Gathered beforehand, because the last steps may change _roots. They may also destroy a root
    // before its turn, so each Ref is tested again below.
    std::vector<Ref<SceneObject>> leaving;
    for (const auto& root : _roots) {
        if (keptToo || !root->_kept) leaving.emplace_back(*root);
    }
    for (const Ref<SceneObject>& root : leaving) {
        if (root) DestroyNow(*root);
    }
}

void World::DestroyDue() {
    // Destruction may doom more objects, so the size is read anew; those already due go in this
    // same pass.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (!clock::HasReached(clock::time(), _doomed[i].time)) continue;
        // Emptied before the destruction, so that the entry is dropped below even if that throws.
        // A null victim fails both casts.
        Object* victim = std::exchange(_doomed[i].victim, nullptr).get();
        Guard("destruction", [&] {
            if (auto* object = dynamic_cast<SceneObject*>(victim)) DestroyNow(*object);
            if (auto* component = dynamic_cast<Component*>(victim)) DestroyNow(*component);
        });
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.victim; });
}

void World::RequestLoad(std::string name, std::shared_ptr<Template> contents) {
    // A second request before the end of the frame replaces the first.
    _nextSceneName = std::move(name);
    _nextScene = std::move(contents);
}

void World::LoadRequested() {
    // The request is used up before the copy is made, so a scene with bad data is not tried again
    // every frame. A load requested while the old scene is leaving waits for the next EndFrame.
    const std::string name = std::move(_nextSceneName);
    // Copied first, so that a scene with bad data leaves the present one standing.
    const std::unique_ptr<SceneObject> contents =
        CopyDetached(std::exchange(_nextScene, nullptr)->root());
    Guard("leaving a scene", _onLeaving);
    // The handlers may just have doomed something, perhaps a kept root, which DestroyRoots(false)
    // would pass over.
    DestroyDue();
    DestroyRoots(false);
    _sceneName = name;
    // The template's root is only a wrapper that dies with this function, so its children must not
    // go on pointing to it.
    for (const auto& root : contents->_children) root->_parent = nullptr;
    Enter(std::move(contents->_children), nullptr);
}

void World::FreeTheDead() {
    routines::FreeEnded();
    if (_dead.empty()) return;
    // The pointers must go before the memory they point to.
    std::erase_if(_stepped, [](const Component* component) { return component->_dying; });
    // A destructor may destroy something in its turn.
    const auto dead = std::exchange(_dead, {});
}

const std::vector<Component*>& World::components() {
    // Rebuilt only after something was created or died. Transforms are absent, as they are from
    // _stepped.
    if (std::exchange(_livingIsStale, false)) {
        _living = _stepped;
        std::erase_if(_living, [](const Component* component) { return component->_dying; });
    }
    return _living;
}

}  // namespace tamberlode
