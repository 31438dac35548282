// A status is a top-level mode of the application. ApplicationStatusManager creates it by its
// class's name, so the class must be registered, and keeps it for the whole run. The windows opened
// through it are closed when it is left.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/ui_manager.h"

namespace tamberlode {

class IApplicationStatus : public Object {
public:
    using ChangSceneFinish = Callback<void()>;

    virtual void OnCreate() {}
    // On a test entry only, before OnEnterStatus.
    virtual void EnterStatusTestData() {}
    virtual void OnEnterStatus() {}
    virtual void OnExitStatus() {}
    virtual void OnUpdate() {}
    virtual void OnGUI() {}
    // On a test entry. An override may prepare a scene before it calls `handle`.
    virtual Routine InChangeScene(ChangSceneFinish handle);

    UIWindowBase& OpenUI(const std::string& name);
    template <class T>
    T& OpenUI() {
        return dynamic_cast<T&>(OpenUI(ClassName<T>()));
    }
    template <class T>
    void OpenUIAsync() {
        UIManager::OpenUIAsync<T>({this, &IApplicationStatus::Remember});
    }

    void CloseUI(Ref<UIWindowBase> ui);
    template <class T>
    void CloseUI() {
        CloseUI(UIManager::GetUI<T>());
    }
    // Passes over those that have been closed some other way.
    void CloseAllUI(bool isPlayAnim = true);

    // Open or opening, and of exactly that class.
    template <class T>
    bool IsUIOpen() const {
        return IsUIOpen(typeid(T));
    }

protected:
    IApplicationStatus() = default;

private:
    void Remember(UIWindowBase& window, const Args& objs = {});
    bool IsUIOpen(const std::type_info& windowClass) const;

    std::vector<Ref<UIWindowBase>> m_uiList;

    DESCRIBE(IApplicationStatus, void)
};

}  // namespace tamberlode
