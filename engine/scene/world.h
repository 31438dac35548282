// The machinery behind the scene: it owns the roots, runs the components' steps and carries out
// destruction and loads. Only this folder and the frame loop use it; others use scene.h.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class Template;

class World {
public:
    static World& instance();

    // The frame's steps.
    void StartNewComponents();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DrawGui();
    // Destroys what is due, loads the scene asked for, and frees the memory of the dead.
    void EndFrame();

    void Pause(bool paused);
    void Focus(bool focused);
    // Tells every component, then destroys every object.
    void Quit();

    // Puts detached objects into the scene, where they are created together.
    void Enter(SceneObject::List objects, SceneObject* parent);
    void Reparent(SceneObject& object, SceneObject* parent);
    // Brings the steps of components in line with their switches.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);

    void DestroyLater(Object& victim, float delay);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    void RequestLoad(std::string name, std::shared_ptr<Template> contents);
    // Told as a load takes effect, before the leaving roots are destroyed.
    Callback<void()>& onLeaving() { return _onLeaving; }

    const std::string& sceneName() const { return _sceneName; }
    bool isLoadPending() const { return _nextScene != nullptr; }
    const SceneObject::List& roots() const { return _roots; }
    const std::vector<Component*>& components();

private:
    struct Doomed {
        Ref<Object> victim;
        double time;
    };

    template <class... Arguments>
    static void Run(Component& component, const char* stepName,
                    void (Component::*step)(Arguments...), Arguments... arguments);
    template <class... Arguments>
    void RunAll(const char* stepName, void (Component::*step)(Arguments...),
                Arguments... arguments);

    void CollectChanges(SceneObject& object, std::vector<Component*>& changed);
    void Apply(std::span<Component* const> changed);
    void Finish(Component& component);
    std::unique_ptr<SceneObject> Unlink(SceneObject& object);
    void DestroyRoots(bool keptToo);
    void DestroyDue();
    void LoadRequested();
    void FreeTheDead();

    SceneObject::List _roots;
    std::vector<Component*> _stepped;  // the dead stay until the end of the frame
    std::vector<Component*> _living;
    bool _livingIsStale = false;
    bool _startsPending = false;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _dead;
    std::string _sceneName;
    std::string _nextSceneName;
    std::shared_ptr<Template> _nextScene;
    Callback<void()> _onLeaving;
};

}  // namespace tamberlode
