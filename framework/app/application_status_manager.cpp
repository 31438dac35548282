/*
 * Moves the application from one status to another, either at once or behind a screen fade. Faded
 * requests queue in _waiting, and _darkening refers to the fade that is under way for the front
 * one. Both routes end in Switch, which leaves the old status before it enters the new one.
 * AppUpdate keeps the queue moving, so Init must have subscribed it.
 */
#include "framework/app/application_status_manager.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "framework/app/application_manager.h"
#include "framework/app/camera_fade.h"

namespace tamberlode {

void ApplicationStatusManager::Init() {
    ApplicationManager::s_OnApplicationUpdate += &AppUpdate;
    ApplicationManager::s_OnApplicationOnGUI += &AppOnGUI;
}

void ApplicationStatusManager::AppUpdate() {
    // If the fade object is destroyed midway, the switch is made here; otherwise
    // DarkenForNextSwitch would go on refusing to start another.
    if (_darkening.expired()) ScreenFade::CallGuarded(&SwitchInTheDark);
    DarkenForNextSwitch();
    if (s_currentAppStatus) s_currentAppStatus->OnUpdate();
}

void ApplicationStatusManager::AppOnGUI() {
    if (s_currentAppStatus) s_currentAppStatus->OnGUI();
}

void ApplicationStatusManager::SetFadeTime(float fadeInTime, float afterInDelayTime,
                                           float fadeOutTime) {
    s_fadeInTime = fadeInTime;
    s_afterInDelayTime = afterInDelayTime;
    s_fadeOutTime = fadeOutTime;
}

void ApplicationStatusManager::EnterStatus(const std::string& statusName, bool isFade) {
    if (!isFade || !s_currentAppStatus) {
        Switch(statusName, true);
        return;
    }
    // Compares with the last request, not just the current status: with A current and B waiting, a
    // second B is dropped, but A is queued as a way back.
    if (_waiting.empty() ? statusName == s_currentAppStatusName : statusName == _waiting.back())
        return;
    _waiting.push_back(statusName);
    DarkenForNextSwitch();
}

void ApplicationStatusManager::DarkenForNextSwitch() {
    if (_waiting.empty() || _darkening || _darkening.expired()) return;
    CameraFade& fade = CameraFade::Instance();
    // The fade is busy with something else; AppUpdate tries again on the next frame.
    if (fade.isFading) return;
    UIManager::SetEventSystemEnable(false);
    // Set before the fade starts, so that a callback arriving at once would still clear it.
    _darkening = fade;
    fade.FadeInToOut(s_fadeInTime, s_afterInDelayTime, s_fadeOutTime, &SwitchInTheDark);
}

void ApplicationStatusManager::SwitchInTheDark() {
    // The fade mark, the queue and the input are all restored before Switch, so an exception there
    // cannot block later requests. A name is always waiting, since no fade starts on an empty
    // queue.
    _darkening = nullptr;
    const std::string statusName = std::move(_waiting.front());
    _waiting.pop_front();
    UIManager::SetEventSystemEnable(true);
    Switch(statusName, false);
}

void ApplicationStatusManager::LeaveCurrent(bool isPlayAnim) {
    if (!s_currentAppStatus) return;
    // Windows close first, so OnExitStatus runs with the status's list already emptied.
    s_currentAppStatus->CloseAllUI(isPlayAnim);
    s_currentAppStatus->OnExitStatus();
}

void ApplicationStatusManager::Switch(const std::string& statusName, bool isPlayAnim) {
    if (statusName == s_currentAppStatusName) return;
    LeaveCurrent(isPlayAnim);
    s_currentAppStatusName = statusName;
    if (auto* shell = ApplicationManager::Instance()) shell->currentStatus = statusName;
    IApplicationStatus& status = GetStatus(statusName);
    s_currentAppStatus = status;
    status.OnEnterStatus();
    // Subscribers are told last, when the new status has been entered.
    OnStatusChangeCallBack(status);
}

IApplicationStatus& ApplicationStatusManager::CreateStatus(const std::string& statusName) {
    if (const auto found = s_status.find(statusName); found != s_status.end())
        return *found->second;
    auto status = types::Create<IApplicationStatus>(statusName);
    // Runs once per status, before it is stored; if it throws, nothing is kept and the next
    // request creates the status afresh.
    status->OnCreate();
    return *s_status.emplace(statusName, std::move(status)).first->second;
}

void ApplicationStatusManager::EnterTestModel(const std::string& statusName) {
    LeaveCurrent(true);
    s_currentAppStatus = GetStatus(statusName);
    // The status is entered only when its InChangeScene calls this handle, with the test data set
    // up first.
    Ref(ApplicationManager::Instance())->StartRoutine(s_currentAppStatus->InChangeScene([] {
        s_currentAppStatus->EnterStatusTestData();
        s_currentAppStatus->OnEnterStatus();
    }));
}

}  // namespace tamberlode
