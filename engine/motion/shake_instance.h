// One shake: smooth noise whose strength fades in and out. Whoever holds it steps it, and scales
// what it gives by the influences. Chance comes from the one seeded source.
#pragma once

#include "engine/core/vector.h"

namespace tamberlode {

class ShakeInstance {
public:
    enum class State { FadingIn, FadingOut, Sustained, Inactive };

    // Fades in and straight out again.
    static ShakeInstance Once(float magnitude, float roughness, float fadeInTime,
                              float fadeOutTime);
    // Fades in, and out only when `sustain` is cleared.
    static ShakeInstance Sustained(float magnitude, float roughness);

    float magnitude = 0;  // the farthest it goes on each axis
    float roughness = 0;  // changes of direction in a second
    Vector3 positionInfluence;
    Vector3 rotationInfluence;
    bool deleteWhenInactive = true;

    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    bool sustain = false;
    float fadeLevel = 0;  // from 0 to 1

    State state() const;

    // Each call goes on by the frame's scaled time.
    Vector3 Step();

private:
    ShakeInstance(float shakeMagnitude, float shakeRoughness);

    void Fade(float elapsed);

    bool _mayFadeOut = false;
    Vector3 _from;
    Vector3 _to;
    float _progress = 0;
};

}  // namespace tamberlode
