// Fades the whole screen to black and back, over the scene and its UI. The fades run on unscaled
// time, and only the hold between the two halves on scaled time. A request made while one is
// running is ignored. What a callback throws is logged as an error, and the fade goes on.
//
// This is the machinery; a class that derives from it keeps an instance for itself.
#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class Texture;

class ScreenFade : public Component {
public:
    using CallBack = Callback<void()>;

    float alpha = 0;  // 1 is black
    float fadeTime = 0.5f;
    bool isFading = false;

    // From clear to black.
    void FadeIn(float fadeInTime, const CallBack& fun = {});
    // From black to clear.
    void FadeOut(float fadeOutTime, const CallBack& fun = {});
    void FadeInToOut(float fadeInTime, float afterInDelayTime, float fadeOutTime,
                     const CallBack& afterFadeInCallback = {},
                     const CallBack& afterFadeOutCallback = {});

    // Runs a callback under the guard that a fade gives its own.
    static void CallGuarded(const CallBack& callBack);

protected:
    // The recorded fade, or else a new one, which lasts until the next scene load.
    template <class T>
    static T& RecordedOrNew(Ref<T>& record) {
        if (!record) record = SceneObject::Create("[CameraFade]").AddComponent<T>();
        return *record;
    }

    void DrawGui() override;

private:
    enum class Way { Darken, Clear };

    Routine Sweep(Way way, float seconds);
    Routine Fade(Way way, float seconds, CallBack whenDone);
    Routine FadeBothWays(float inSeconds, float holdSeconds, float outSeconds, CallBack whenDark,
                         CallBack whenClear);

    std::shared_ptr<Texture> crossfadeTexture;
    Color tempColor = colors::kWhite;  // the tint with which the cover is drawn

    DESCRIBE(ScreenFade, Component, alpha, fadeTime, isFading)
};

}  // namespace tamberlode
