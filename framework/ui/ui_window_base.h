// The base of every window. UIManager makes it from the template that has its class's name, and
// calls its operations in this order:
//
//   opening   OnInit, Show, OnOpen, EnterAnim, OnCompleteEnterAnim
//   closing   ExitAnim, OnCompleteExitAnim, OnClose, OnUIDestroy (the first two only if animated)
//
// A window belongs to the scene that it was opened in, and is closed without its exit animation
// when that scene is left, unless it is kept across scenes. One that is closing by then, and one so
// kept, outlive the scene, so a window holds only Refs and owned callbacks into a scene. From the
// moment that it begins to close, its controls are deaf, though they still swallow taps.
#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_system_event.h"

namespace tamberlode {

// Decides a window's layer. Of the Normal windows only the newest is shown.
enum class UIType { GameUI, Fixed, Normal, TopBar, PopUp };
DESCRIBE_ENUM(UIType, GameUI, Fixed, Normal, TopBar, PopUp)

class UIWindowBase : public UIBase {
public:
    enum class WindowStatus { Create, Open, Close, OpenAnim, CloseAnim, Hide };

    // The arguments that it was opened with.
    Args objs;
    // Empty for the first UI camera.
    std::string cameraKey;
    UIType m_UIType = UIType::GameUI;
    WindowStatus windowStatus = WindowStatus::Create;
    Ref<SceneObject> m_bgMask;
    Ref<SceneObject> m_uiRoot;
    Ref<Animator> animator;

    bool isClosing() const { return _isClosing; }
    // For a window that belongs to no scene, such as a toast or a status's window.
    void KeepAcrossScenes() { _isKept = true; }
    bool isKeptAcrossScenes() const { return _isKept; }

    void Refresh(const Args& args = {});

    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnShow() {}
    virtual void OnRefresh() {}

    // An override must call `animComplete(*this, callback, arguments)` once, when it has ended.
    virtual Routine EnterAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments);
    virtual void OnCompleteEnterAnim() {}
    virtual Routine ExitAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments);
    virtual void OnCompleteExitAnim() {}

    virtual void Show() { object().SetActive(true); }
    virtual void Hide() { object().SetActive(false); }

protected:
    // An override must call it.
    void Destroyed() override;

private:
    friend class UIManager;

    void BeginClosing();

    bool _isClosing = false;
    bool _isTornDown = false;
    bool _isKept = false;

    DESCRIBE(UIWindowBase, UIBase, cameraKey, m_UIType, windowStatus, m_bgMask, m_uiRoot, animator)
};

using WindowStatus = UIWindowBase::WindowStatus;
DESCRIBE_ENUM(WindowStatus, Create, Open, Close, OpenAnim, CloseAnim, Hide)

// "ShopWindow (ShopWindow)": the names of its object and of its class.
std::string ToText(const UIWindowBase& window);

}  // namespace tamberlode
