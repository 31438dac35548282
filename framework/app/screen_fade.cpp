/*
 * Runs fades as routines that move alpha frame by frame, while DrawGui covers the screen with a
 * black texture at that alpha. The public requests start a routine only while isFading is false.
 * Sweep raises that flag and does the timing for both directions, and Fade lowers it again.
 */
#include "framework/app/screen_fade.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "engine/scene/screen.h"
#include "engine/ui/gui.h"

namespace tamberlode {
namespace {

// Behind the rest of the GUI, so that the console can be read in the dark.
constexpr int kGuiDepth = 100;
// The sweep snaps to its end just short of it. Darkening over 0.5 seconds arrives once 0.49 have
// passed, and clearing over 0.4 once more than 0.38 have.
constexpr float kAsGoodAsBlack = 0.98f;
constexpr float kAsGoodAsClear = 0.05f;

}  // namespace

void ScreenFade::CallGuarded(const CallBack& callBack) {
    GuardAsError("Camera Fade Call back Exception :", callBack);
}

void ScreenFade::FadeIn(float fadeInTime, const CallBack& fun) {
    if (!isFading) StartRoutine(Fade(Way::Darken, fadeInTime, fun));
}

void ScreenFade::FadeOut(float fadeOutTime, const CallBack& fun) {
    if (!isFading) StartRoutine(Fade(Way::Clear, fadeOutTime, fun));
}

void ScreenFade::FadeInToOut(float fadeInTime, float afterInDelayTime, float fadeOutTime,
                             const CallBack& afterFadeInCallback,
                             const CallBack& afterFadeOutCallback) {
    if (isFading) return;
    StartRoutine(FadeBothWays(fadeInTime, afterInDelayTime, fadeOutTime, afterFadeInCallback,
                              afterFadeOutCallback));
}

Routine ScreenFade::Sweep(Way way, float seconds) {
    isFading = true;
    fadeTime = seconds;
    // One pixel is enough, as it is stretched over the screen. It is made by the first sweep and
    // kept for later ones.
    if (!crossfadeTexture) crossfadeTexture = Texture::Create(Bitmap(1, 1, colors::kBlack));
    const double end = clock::unscaledTime() + seconds;
    for (bool arrived = false; !arrived;) {
        // The share of the time still to go, from 1 down to 0. A duration of zero or less counts
        // as 0, which avoids the division and makes either direction arrive in its first pass.
        const float left =
            seconds > 0 ? static_cast<float>(end - clock::unscaledTime()) / seconds : 0;
        if (way == Way::Darken) {
            arrived = 1 - left >= kAsGoodAsBlack;
            alpha = arrived ? 1 : Clamp01(1 - left);
        } else {
            arrived = left < kAsGoodAsClear;
            alpha = arrived ? 0 : left;
        }
        // Waits after arriving too, so the final alpha is set until the end of a frame before the
        // caller goes on.
        co_await EndOfFrame{};
    }
}

Routine ScreenFade::Fade(Way way, float seconds, CallBack whenDone) {
    co_await Sweep(way, seconds);
    // Lowered before the callback, so that the callback can start the next fade.
    isFading = false;
    CallGuarded(whenDone);
}

Routine ScreenFade::FadeBothWays(float inSeconds, float holdSeconds, float outSeconds,
                                 CallBack whenDark, CallBack whenClear) {
    // Busy throughout, or the callback could start a second fade that fights this one.
    co_await Sweep(Way::Darken, inSeconds);
    CallGuarded(whenDark);
    co_await Seconds{holdSeconds};
    // Fade lowers isFading at the end of this half, so nothing is left to reset here.
    co_await Fade(Way::Clear, outSeconds, whenClear);
}

void ScreenFade::DrawGui() {
    if (!crossfadeTexture || alpha <= 0) return;
    // Only the alpha changes; the white tint leaves the texture black.
    tempColor.a = alpha;
    gui::DrawTexture(Rect::Between({}, screen::size()), crossfadeTexture, tempColor, kGuiDepth);
}

}  // namespace tamberlode
