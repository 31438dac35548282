/*
 * Supplies the default behaviour of a window: refreshing, timed enter and exit animations,
 * deafness while closing, and leaving the manager on destruction. Each animation fires a trigger,
 * waits, and then hands the window, callback and arguments to the function it was given.
 */
#include "framework/ui/ui_window_base.h"

#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_manager.h"

namespace tamberlode {
namespace {

constexpr float kEnterSeconds = 0.7f;
constexpr float kExitSeconds = 0.2f;

}  // namespace

void UIWindowBase::Refresh(const Args& /*args*/) {
    UISystemEvent::Dispatch(this, UIEvent::OnRefresh);
    OnRefresh();
}

// The parameters are values because the coroutine outlives the call, and references could dangle
// after the wait.
Routine UIWindowBase::EnterAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) {
    if (animator) animator->SetTrigger("show");
    // The wait is fixed, so a window without an animator also completes after 0.7 seconds.
    co_await Seconds{kEnterSeconds};
    animComplete(*this, callback, arguments);
}

Routine UIWindowBase::ExitAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) {
    if (animator) animator->SetTrigger("hide");
    co_await Seconds{kExitSeconds};
    animComplete(*this, callback, arguments);
}

void UIWindowBase::BeginClosing() {
    _isClosing = true;
    auto* group = GetComponent<CanvasGroup>();
    if (!group) group = &object().AddComponent<CanvasGroup>();
    group->interactable = false;
}

void UIWindowBase::Destroyed() {
    UIBase::Destroyed();
    UIManager::Forget(*this);
}

std::string ToText(const UIWindowBase& window) {
    return window.name() + " (" + window.className() + ")";
}

}  // namespace tamberlode
