// Opens, tracks and closes windows, and queues toasts.
//
//     ShopWindow& shop = UIManager::OpenUIWindow<ShopWindow>();
//     UIManager::CloseUIWindow(shop);
//
// The first scene holds a root object "UIManager" with a UILayerManager, a UIStackManager and a
// UIAnimManager, and an EventSystem on or below it. It outlives scene loads. A load closes, without
// animation, every window then open, hidden or opening that is not kept across scenes: a window
// left from a scene would block the next. Toasts and a status's windows are kept; a window that is
// closing finishes.
//
// Every open makes a new window from the template of that name, and every close destroys it. What a
// window's own operations throw is logged as an error, and the open or close goes on.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/ui/toast_info.h"
#include "framework/ui/ui_window_base.h"

namespace tamberlode {

class Camera;
class EventSystem;
class UIAnimManager;
class UILayerManager;
class UIStackManager;

class UIManager : public Component {
public:
    // Throws NoneError when the scene has no object "UIManager".
    static void Init();
    static void SetUIManager(SceneObject& object);

    // Each runs Init when what it answers is missing.
    static SceneObject& UIManagerGo();
    static tamberlode::UILayerManager& UILayerManager();
    static tamberlode::UIAnimManager& UIAnimManager();
    static tamberlode::UIStackManager& UIStackManager();
    static tamberlode::EventSystem* EventSystem();

    // The window can be used at once; `callback` comes when its enter animation has ended. A
    // missing template or layer throws, and leaves nothing behind.
    static UIWindowBase& OpenUIWindow(const std::string& name, const UICallBack& callback = {},
                                      const Args& objs = {});
    template <class T>
    static T& OpenUIWindow() {
        return dynamic_cast<T&>(OpenUIWindow(ClassName<T>()));
    }
    // Made, initialised and placed, but not opened.
    static UIWindowBase& CreateUIWindow(const std::string& name);

    // Placeholders: they log an error and open nothing.
    static void OpenUIAsync(const std::string& name, const UICallBack& callback,
                            const Args& objs = {});
    template <class T>
    static void OpenUIAsync(const UICallBack& callback, const Args& objs = {}) {
        OpenUIAsync(ClassName<T>(), callback, objs);
    }

    // `callback` comes between the exit animation and the destruction, and never without an
    // animation. Closing a window that is not open throws; closing such a name logs an error.
    static void CloseUIWindow(Ref<UIWindowBase> window, bool isPlayAnim = true,
                              const UICallBack& callback = {}, const Args& objs = {});
    static void CloseUIWindow(const std::string& name, bool isPlayAnim = true,
                              const UICallBack& callback = {}, const Args& objs = {});
    template <class T>
    static void CloseUIWindow(bool isPlayAnim = true, const UICallBack& callback = {},
                              const Args& objs = {}) {
        CloseUIWindow(ClassName<T>(), isPlayAnim, callback, objs);
    }
    static void CloseLastUI(UIType type = UIType::Normal);
    static void CloseAllUI(bool isPlayerAnim = false);
    // The end of every close.
    static void CloseUIWindowCallBack(UIWindowBase& window, const Args& objs);

    // Without a close: no animation, no change of status and no OnClose.
    static void DestroyUI(UIWindowBase& window);
    static void DestroyAllUI() { DestroyAllActiveUI(); }
    static void DestroyAllActiveUI();

    // A name stands for the newest open window that has it, and throws when there is none.
    static UIWindowBase& ShowUI(UIWindowBase& window);
    static UIWindowBase& ShowUI(const std::string& name) { return ShowUI(RequireUI(name)); }
    static UIWindowBase& HideUI(UIWindowBase& window);
    static UIWindowBase& HideUI(const std::string& name) { return HideUI(RequireUI(name)); }
    static void ShowOtherUI(const std::string& name);
    static void HideOtherUI(const std::string& name);

    // The open windows. A window leaves them as its close begins.
    // The newest of that name, or null.
    static UIWindowBase* GetUI(const std::string& name);
    template <class T>
    static T* GetUI() {
        return dynamic_cast<T*>(GetUI(ClassName<T>()));
    }
    static bool GetIsExits(UIWindowBase& window);
    static void AddUI(UIWindowBase& window);
    static void RemoveUI(Ref<UIWindowBase> window);
    // An id that no open window of that name has.
    static int GetUIID(const std::string& name);
    // A key such as "ShopWindow0", or "ShopWindow0_Row2" for an item. Throw MissingKeyError.
    static UIWindowBase& GetUIWindowByEventKey(const std::string& key);
    static UIBase& GetUIBaseByEventKey(const std::string& key);

    // Counts those that are hidden or still closing too.
    static int GetNormalUICount();

    // Switches all UI input.
    static void SetEventSystemEnable(bool enable);

    static std::vector<std::string> GetCameraNames();
    static Camera* GetCamera(const std::string& key = {});
    static void ChangeUICamera(UIWindowBase& window, const std::string& key);
    static void ResetUICamera(UIWindowBase& window);

    // Toasts are shown one at a time, in turn. Both answer the toast that they opened, or null. One
    // that fails to open throws, and the queue moves on.
    static UIWindowBase* ShowMessage(const std::string& message, float time,
                                     ToastPositionEnum position);
    // For the toast that has ended.
    static UIWindowBase* CloseMessage();

private:
    friend class UIWindowBase;

    using Windows = std::vector<Ref<UIWindowBase>>;

    // A copy, name by name in the order of their first opening, oldest first.
    static Windows OpenWindows();
    static UIWindowBase& RequireUI(const std::string& name);
    static void TearDown(UIWindowBase& window);
    static void CloseSceneWindows();
    // For a window whose object is being destroyed, perhaps behind the manager's back.
    static void Forget(UIWindowBase& window);

    static inline OrderedMap<std::string, Windows> s_UIs;
    static inline std::deque<ToastInfo> ToastQueue;

    DESCRIBE(UIManager, Component)
};

}  // namespace tamberlode
