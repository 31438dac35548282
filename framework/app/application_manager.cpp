/*
 * Starts the program's services in a fixed order, then enters the first status, and forwards
 * pause, focus and quit to the static callbacks. Created records the instance and settles the mode
 * before AppLaunch reads it. The names of the status and the logics are plain strings, which
 * Validate can test without a launch.
 */
#include "framework/app/application_manager.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/scene.h"
#include "engine/services/launch.h"
#include "framework/app/application_status_manager.h"
#include "framework/app/global_logic.h"
#include "framework/debug/gui_console.h"
#include "framework/debug/log_output.h"
#include "framework/debug/memory_manager.h"
#include "framework/locale/global_localisation.h"
#include "framework/resources/resources_manager.h"
#include "framework/sdk/sdk_manager.h"
#include "framework/services/timer.h"
#include "framework/ui/ui_manager.h"

namespace tamberlode {

ApplicationManager* ApplicationManager::Instance() {
    // The search is repeated on each call for as long as it finds nothing.
    if (!instance) instance = scene::FindComponent<ApplicationManager>();
    return instance.get();
}

void ApplicationManager::SetInstance(ApplicationManager* manager) {
    instance = manager;
}

AppMode ApplicationManager::AppMode() {
    // Reads the stored reference directly and, unlike Instance, does not search the scene.
    return instance->m_AppMode;
}

void ApplicationManager::Created() {
    instance = this;
    // Without the launch option the mode set on the component stays; a given mode other than
    // Developing means Release.
    if (const auto mode = services::launchOptions().mode) {
        m_AppMode = mode == LaunchMode::Developing ? AppMode::Developing : AppMode::Release;
    }
}

void ApplicationManager::AppLaunch() {
    object().KeepAcrossScenes();
    SDKManager::Init();
    GlobalLocalisation::Init();
    ResourcesManager::Initialize();

    // Those of these that subscribe to the frame's callback are stepped in this order; the window
    // manager only finds its own.
    MemoryManager::Init();
    Timer::Init();
    UIManager::Init();
    ApplicationStatusManager::Init();
    GlobalLogicManager::Init();
    const bool isDeveloping = m_AppMode != AppMode::Release;
    if (isDeveloping) GUIConsole::Init();
    Log::Init(isDeveloping);

    // The logics are started before the status, so they come ahead of its OnEnterStatus. While no
    // status is current, EnterStatus switches at once, without a fade.
    InitGlobalLogic();
    ApplicationStatusManager::EnterStatus(m_Status);
}

void ApplicationManager::InitGlobalLogic() {
    for (const std::string& logicName : m_globalLogic) GlobalLogicManager::InitLogic(logicName);
}

void ApplicationManager::Validate() const {
    // The created objects are dropped at once; the calls are made only for the error that a bad
    // name raises.
    types::Create<IApplicationStatus>(m_Status);
    for (const std::string& name : m_globalLogic) types::Create<IApplicationGlobalLogic>(name);
}

void ApplicationManager::Paused(bool paused) {
    // The guard keeps a subscriber's exception from reaching the engine.
    GuardAsError("", [&] { s_OnApplicationPause(paused); });
}

void ApplicationManager::Focused(bool focused) {
    GuardAsError("", [&] { s_OnApplicationFocus(focused); });
}

void ApplicationManager::Quitting() {
    GuardAsError("", s_OnApplicationQuit);
}

}  // namespace tamberlode
