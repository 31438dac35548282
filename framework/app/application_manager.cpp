#include "framework/app/application_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/app/global_logic.h"
#include "framework/services/timer.h"

namespace tamberlode {

ApplicationManager* ApplicationManager::Instance() {
    if (!instance) instance = scene::FindComponent<ApplicationManager>();
    return instance.get();
}

void ApplicationManager::SetInstance(ApplicationManager* manager) {
    instance = manager;
}

AppMode ApplicationManager::AppMode() {
    return instance->m_AppMode;
}

void ApplicationManager::Created() {
    instance = this;
}

void ApplicationManager::AppLaunch() {
    object().KeepAcrossScenes();
    Timer::Init();
    GlobalLogicManager::Init();
    InitGlobalLogic();
}

void ApplicationManager::InitGlobalLogic() {
    for (const std::string& logicName : m_globalLogic) GlobalLogicManager::InitLogic(logicName);
}

void ApplicationManager::Paused(bool paused) {
    GuardAsError("", [&] { s_OnApplicationPause(paused); });
}

void ApplicationManager::Focused(bool focused) {
    GuardAsError("", [&] { s_OnApplicationFocus(focused); });
}

void ApplicationManager::Quitting() {
    GuardAsError("", s_OnApplicationQuit);
}

}  // namespace tamberlode
