/*
 * Keeps the list of windows that a status has opened, so that they can be closed together. OpenUI
 * and the asynchronous variant both enter windows through Remember, and CloseUI and CloseAllUI
 * take them out.
 */
#include "framework/app/application_status.h"

#include "engine/core/log.h"

namespace tamberlode {

Routine IApplicationStatus::InChangeScene(ChangSceneFinish handle) {
    // By default there is no scene to wait for, so the handle runs straight away.
    GuardAsError("", handle);
    co_return;
}

UIWindowBase& IApplicationStatus::OpenUI(const std::string& name) {
    UIWindowBase& window = UIManager::OpenUIWindow(name);
    // It is the status's, and goes when the status is left.
    window.KeepAcrossScenes();
    Remember(window);
    return window;
}

void IApplicationStatus::Remember(UIWindowBase& window, const Args& /*objs*/) {
    // Sweeps out references that have become null, so the list does not grow with dead windows.
    std::erase(m_uiList, nullptr);
    m_uiList.emplace_back(window);
}

void IApplicationStatus::CloseUI(Ref<UIWindowBase> ui) {
    std::erase(m_uiList, ui);
    UIManager::CloseUIWindow(ui);
}

void IApplicationStatus::CloseAllUI(bool isPlayAnim) {
    // The list is emptied before the first window closes, so a close that leads back into OpenUI
    // or CloseUI cannot disturb this loop.
    for (const Ref<UIWindowBase>& window : std::exchange(m_uiList, {})) {
        if (window && UIManager::GetIsExits(*window)) UIManager::CloseUIWindow(window, isPlayAnim);
    }
}

bool IApplicationStatus::IsUIOpen(const std::type_info& windowClass) const {
    return std::any_of(m_uiList.begin(), m_uiList.end(), [&](const Ref<UIWindowBase>& ref) {
        const UIWindowBase* window = ref.get();
        return window && typeid(*window) == windowClass &&
               (window->windowStatus == WindowStatus::Open ||
                window->windowStatus == WindowStatus::OpenAnim);
    });
}

}  // namespace tamberlode
