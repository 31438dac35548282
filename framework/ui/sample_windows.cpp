/*
 * Plays a half-second fade ahead of the default open or close animation. The override starts the
 * fade and waits only for the end of the frame. Once the fade is done, its callback starts the
 * base class's routine on the window, with the callbacks and arguments that the override was
 * given.
 */
#include "framework/ui/sample_windows.h"

#include "framework/anim/anim_system.h"

namespace tamberlode {
namespace {

constexpr float kFadeSeconds = 0.5f;

void Fade(SceneObject& object, std::optional<float> from, float to, const AnimCallBack& then) {
    AnimSystem::VornAlpha(object, from, to, kFadeSeconds, 0, InterpType::Default, /*isChild=*/true,
                          /*IsIgnoreTimeScale=*/false, RepeatType::Once, AnimSystem::kForever,
                          then);
}

}  // namespace

Routine FadingSampleWindow::EnterAnim(UIAnimCallBack animComplete, UICallBack callback,
                                      Args arguments) {
    // Captured by copy, as the routine and its parameters may be gone before the fade ends.
    const auto show = [=](UIWindowBase& window, const Args&) {
        // Named with its class, or the virtual call would come back here and fade again without
        // end.
        window.StartRoutine(window.UIWindowBase::EnterAnim(animComplete, callback, arguments));
    };
    Fade(object(), 0.0f, 1, {this, show});
    co_await EndOfFrame{};
}

Routine FadingSampleWindow::ExitAnim(UIAnimCallBack animComplete, UICallBack callback,
                                     Args arguments) {
    const auto hide = [=](UIWindowBase& window, const Args&) {
        window.StartRoutine(window.UIWindowBase::ExitAnim(animComplete, callback, arguments));
    };
    Fade(object(), std::nullopt, 0, {this, hide});
    co_await EndOfFrame{};
}

}  // namespace tamberlode
