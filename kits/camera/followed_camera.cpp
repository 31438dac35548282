/*
 * The camera closes part of the gap to its goal in each late update, and the dolly steers it only
 * by rewriting its offsetPos. The dolly turns the wheel into targetPos, a point on the line of the
 * offset, and eases offsetPos toward it. The smoothed ratio of that distance sets the pitch, which
 * trails by a frame because Pitch runs before Dolly.
 */
#include "kits/camera/followed_camera.h"

#include <utility>

#include "engine/scene/clock.h"
#include "engine/scene/input.h"

namespace tamberlode {
namespace {

// At the default speed, some two dozen notches then cover the default range.
constexpr float kWheelAxisPerNotch = 0.1f;

}  // namespace

void FollowedCamera::OnSetTarget(SceneObject* newTarget) {
    if (newTarget) target = newTarget->transform();
}

void FollowedCamera::LateUpdate() {
    if (!target) return;
    const Vector3 goal = target->position() + offsetPos + shakePos;
    transform().SetPosition(Lerp(transform().position(), goal, speed * clock::deltaTime()));
}

void FollowedCameraDolly::Start() {
    cam = Require<FollowedCamera>();
    targetPos = cam->offsetPos;
    MeasureRange();
}

void FollowedCameraDolly::Update() {
    if (!cam) return;
    if (std::exchange(isRefresh, false)) MeasureRange();
    Pitch();
    Dolly();
}

void FollowedCameraDolly::MeasureRange() {
    offsetDir = cam->offsetPos.normalized();
    min = offsetDir * distance.x;
    max = offsetDir * distance.y;
}

void FollowedCameraDolly::Pitch() {
    Vector3 wanted = transform().localEuler();
    // With the default pair of 30 and 45, a smoothRatio of 0.5 gives a pitch of 37.5.
    wanted.x = rotateX.x + DeltaAngle(rotateX.x, rotateX.y) * Clamp01(smoothRatio);
    Rotation& rotation = transform().localRotation;
    rotation = Rotation::Slerp(rotation, Rotation::Euler(wanted), smoothRotateSpeed);
}

void FollowedCameraDolly::Dolly() {
    const float wheel = input::wheel() * (isScrollRevert ? -1 : 1) * kWheelAxisPerNotch;
    targetPos += offsetDir * (wheel * scrollSpeed * clock::deltaTime());

    const float length = targetPos.length();
    const float minLength = min.length();
    const float maxLength = max.length();
    // Taken before targetPos is clamped, so it can leave 0 to 1 for a frame, which is why Pitch
    // clamps. With distances 4 and 20, a length of 12 gives 0.5; equal distances would divide by
    // zero.
    ratio = maxLength == minLength ? 0 : (length - minLength) / (maxLength - minLength);
    smoothRatio = Lerp(smoothRatio, ratio, smoothRotateSpeed);

    // Against the direction, since an offset of length 0 has none.
    if (targetPos.Dot(offsetDir) <= 0 || length < minLength) {
        targetPos = min;
    } else if (length > maxLength) {
        targetPos = max;
    }
    cam->offsetPos = Lerp(cam->offsetPos, targetPos, smoothSpeed);
}

}  // namespace tamberlode
