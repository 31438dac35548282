/*
 * Turns a raised isShake into a start and a stop time, then gives the camera a new random offset
 * at each update until the time is up. Raising it again during a shake starts the time anew.
 */
#include "kits/camera/camera_shaker.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/scene/clock.h"

namespace tamberlode {

void CameraShaker::Setup(float lastTime, Vector3 largestOffset, bool shakes) {
    shakeLastTime = lastTime;
    noise = largestOffset;
    isShake = shakes;
}

void CameraShaker::Update() {
    if (std::exchange(isShake, false)) {
        shakeStartTime = clock::time();
        shakeStopTime = shakeStartTime + shakeLastTime;
    }
    Shake();
}

void CameraShaker::Shake() {
    // Stays zero once the shake is over, which puts the camera back.
    shakePos = {};
    if (!clock::HasReached(clock::time(), shakeStopTime)) {
        shakePos = {GetRandom(noise.x), GetRandom(noise.y), GetRandom(noise.z)};
        if (isUseAtten) shakePos = shakePos * GetAtten();
    }
    if (cam) cam->shakePos = shakePos;
}

float CameraShaker::GetRandom(float f) {
    return random::Range(-f, f);
}

float CameraShaker::GetAtten() const {
    // Keeps the division below from meeting a zero duration.
    if (shakeLastTime == 0) return 0;
    return 1 - static_cast<float>(clock::time() - shakeStartTime) / shakeLastTime;
}

}  // namespace tamberlode
