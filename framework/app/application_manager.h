// The root of the running program. One stands in the first scene and outlives it. It runs the
// start-up sequence, and passes the engine's steps on to static callbacks, so that services need
// no object of their own. Subscribers run in the order in which they were added.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace tamberlode {

enum class AppMode { Developing, Release };
DESCRIBE_ENUM(AppMode, Developing, Release)

using ApplicationVoidCallback = Callback<void()>;
using ApplicationBoolCallback = Callback<void(bool status)>;

class ApplicationManager : public Component {
public:
    // An exception ends the invocation, and is logged as an error.
    static inline ApplicationVoidCallback s_OnApplicationQuit;
    static inline ApplicationBoolCallback s_OnApplicationPause;
    static inline ApplicationBoolCallback s_OnApplicationFocus;
    // An exception ends the invocation, and goes on to the engine.
    static inline ApplicationVoidCallback s_OnApplicationUpdate;
    static inline ApplicationVoidCallback s_OnApplicationFixedUpdate;
    static inline ApplicationVoidCallback s_OnApplicationOnGUI;
    static inline ApplicationVoidCallback s_OnApplicationLateUpdate;
    // For a tool that draws debugging shapes over the scene; the running program never invokes it.
    static inline ApplicationVoidCallback s_OnApplicationOnDrawGizmos;

    // The launch option --mode has the last word on it.
    tamberlode::AppMode m_AppMode = tamberlode::AppMode::Release;
    bool m_useAssetsBundle = true;
    // The class names of the first status and of the global logics.
    std::string m_Status;
    std::vector<std::string> m_globalLogic;
    // For display only.
    std::string currentStatus;
    // Marks the texts of the language tables while developing.
    bool showLanguageValue = false;

    // Null when the scene has none.
    static ApplicationManager* Instance();
    static void SetInstance(ApplicationManager* manager);

    // Throws NoneError before the instance is created.
    static tamberlode::AppMode AppMode();
    static bool UseAssetsBundle() { return true; }

    // An error in a step ends the sequence there.
    void AppLaunch();
    void InitGlobalLogic();

    // Refuses a name that is no status or no global logic.
    void Validate() const override;

protected:
    void Created() override;
    void Start() override { AppLaunch(); }
    void FixedUpdate() override { s_OnApplicationFixedUpdate(); }
    void Update() override { s_OnApplicationUpdate(); }
    void LateUpdate() override { s_OnApplicationLateUpdate(); }
    void DrawGui() override { s_OnApplicationOnGUI(); }
    void Paused(bool paused) override;
    void Focused(bool focused) override;
    void Quitting() override;

private:
    static inline Ref<ApplicationManager> instance;

    DESCRIBE(ApplicationManager, Component, m_AppMode, m_useAssetsBundle, m_Status, m_globalLogic,
             currentStatus, showLanguageValue)
};

}  // namespace tamberlode
