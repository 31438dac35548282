/*
 * Takes a window through its enter or exit animation by starting the window's own routine and
 * handing it the matching End method as its completion. The window's status changes and the
 * caller's callback runs in that End method, not when the routine returns, so an animation has to
 * call its completion.
 */
#include "framework/ui/ui_anim_manager.h"

#include "engine/core/log.h"
#include "framework/ui/ui_manager.h"

namespace tamberlode {

void UIAnimManager::StartEnterAnim(UIWindowBase& window, const UICallBack& callback,
                                   const Args& objs) {
    UISystemEvent::Dispatch(&window, UIEvent::OnStartEnterAnim);
    StartRoutine(window.EnterAnim({this, &UIAnimManager::EndEnterAnim}, callback, objs));
}

void UIAnimManager::EndEnterAnim(UIWindowBase& window, const UICallBack& callback,
                                 const Args& objs) {
    GuardAsError("", [&] {
        UISystemEvent::Dispatch(&window, UIEvent::OnCompleteEnterAnim);
        window.OnCompleteEnterAnim();
        // OnCompleteEnterAnim or a listener may have begun to close the window; it must then keep
        // its closing status and not be set back to Open.
        if (!window.isClosing()) window.windowStatus = WindowStatus::Open;
        callback(window, objs);
    });
}

void UIAnimManager::StartExitAnim(UIWindowBase& window, const UICallBack& callback,
                                  const Args& objs) {
    UISystemEvent::Dispatch(&window, UIEvent::OnStartExitAnim);
    StartRoutine(RunExitAnim(window, callback, objs));
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine UIAnimManager::RunExitAnim(Ref<UIWindowBase> window, UICallBack callback, Args objs) {
    const UIAnimCallBack animComplete(this, &UIAnimManager::EndExitAnim);
    try {
        co_await window->ExitAnim(animComplete, callback, objs);
    } catch (const std::exception& exception) {
        log::Exception(exception, "a window's exit animation");
        // If the routine threw after its completion had run, the status is already Close and
        // completing again would repeat the callback.
        if (window && window->windowStatus != WindowStatus::Close)
            animComplete(*window, callback, objs);
    }
}

void UIAnimManager::EndExitAnim(UIWindowBase& window, const UICallBack& callback,
                                const Args& objs) {
    const bool completed = GuardAsError("", [&] {
        UISystemEvent::Dispatch(&window, UIEvent::OnCompleteExitAnim);
        window.OnCompleteExitAnim();
        window.windowStatus = WindowStatus::Close;
        callback(window, objs);
    });
    // CloseUIWindow puts CloseUIWindowCallBack at the end of the callback, so a throw earlier on
    // would skip it; this call makes up for that.
    if (!completed && window.isClosing()) UIManager::CloseUIWindowCallBack(window, objs);
}

}  // namespace tamberlode
