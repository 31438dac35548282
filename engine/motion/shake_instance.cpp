/*
 * Moves a shake between random waypoints and scales the result by its fade level. Each Step first
 * updates the level, then advances along the current leg and blends its two ends. The flags
 * `sustain` and `_mayFadeOut` together decide the direction of the fade, and state() reads the
 * same flags.
 */
#include "engine/motion/shake_instance.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/scene/clock.h"

namespace tamberlode {
namespace {

Vector3 RandomWaypoint() {
    return {random::Range(-1.0f, 1.0f), random::Range(-1.0f, 1.0f), random::Range(-1.0f, 1.0f)};
}

float ShareOf(float duration, float elapsed) {
    // Without a duration the whole fade happens in one step.
    return duration > 0 ? elapsed / duration : 1;
}

}  // namespace

ShakeInstance::ShakeInstance(float shakeMagnitude, float shakeRoughness)
    : magnitude(shakeMagnitude),
      roughness(shakeRoughness),
      _from(RandomWaypoint()),
      _to(RandomWaypoint()) {}

ShakeInstance ShakeInstance::Once(float magnitude, float roughness, float fadeInTime,
                                  float fadeOutTime) {
    ShakeInstance shake(magnitude, roughness);
    shake.fadeInDuration = fadeInTime;
    shake.fadeOutDuration = fadeOutTime;
    return shake;
}

ShakeInstance ShakeInstance::Sustained(float magnitude, float roughness) {
    ShakeInstance shake(magnitude, roughness);
    // Already allowed to fade out, so clearing `sustain` during the fade-in turns it round at
    // once.
    shake.sustain = shake._mayFadeOut = true;
    return shake;
}

ShakeInstance::State ShakeInstance::state() const {
    if (sustain) return fadeLevel < 1 ? State::FadingIn : State::Sustained;
    if (!_mayFadeOut) return State::FadingIn;
    return fadeLevel > 0 ? State::FadingOut : State::Inactive;
}

Vector3 ShakeInstance::Step() {
    Fade(clock::deltaTime());

    _progress += clock::deltaTime() * std::abs(roughness);
    if (_progress >= 1) {
        // Keeps the fraction, 1.3 becoming 0.3. A long frame still draws just one new waypoint.
        _progress = Repeat(_progress, 1);
        // The old goal becomes the new start, so the path has no jump.
        _from = std::exchange(_to, RandomWaypoint());
    }
    // Flattens the speed to zero at both ends of a leg, which rounds off the turns: 0.25 becomes
    // about 0.16.
    const float eased = _progress * _progress * (3 - 2 * _progress);
    return Lerp(_from, _to, eased) * (magnitude * fadeLevel);
}

void ShakeInstance::Fade(float elapsed) {
    if (_mayFadeOut && !sustain) {
        fadeLevel = Clamp01(fadeLevel - ShareOf(fadeOutDuration, elapsed));
        return;
    }
    fadeLevel = Clamp01(fadeLevel + ShareOf(fadeInDuration, elapsed));
    // A shake made by Once turns round here: after the level reaches 1, the next step fades out.
    // The clamp makes the exact comparison work.
    _mayFadeOut = sustain || fadeLevel == 1;
}

}  // namespace tamberlode
