// Jolts the BaseCamera on its object with random offsets for a short while of scaled time.
#pragma once

#include "kits/camera/followed_camera.h"

namespace tamberlode {

class CameraShaker : public Component {
public:
    bool isShake = false;     // starts a shake at the next update, which clears it
    bool isUseAtten = false;  // fades the shake out over its time
    float shakeLastTime = 0.1f;
    Vector3 noise{1, 1, 1};  // the largest offset on each axis
    Ref<BaseCamera> cam;

    void Setup(float lastTime, Vector3 largestOffset, bool shakes);
    void OnShake() { isShake = true; }
    // One step.
    void Shake();

    // From -f to f.
    static float GetRandom(float f);
    // Falls from 1 to 0 over the shake.
    float GetAtten() const;

protected:
    void Start() override { cam = GetComponent<BaseCamera>(); }
    void Update() override;

    double shakeStartTime = 0;
    double shakeStopTime = 0;
    Vector3 shakePos;

    DESCRIBE(CameraShaker, Component, isShake, isUseAtten, shakeLastTime, noise, OnShake)
};

// The same shake, under a name by which a scene can tell its shaker for falls from the others.
class CameraShakerFall final : public CameraShaker {
    DESCRIBE(CameraShakerFall, CameraShaker)
};

}  // namespace tamberlode
