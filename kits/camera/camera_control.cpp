/*
 * Pans a focus point over the ground and zooms, tilts and orbits its child camera, all within
 * borders. The gesture methods act at once; FinishMove and FinishFinger2Touch then start the
 * aftermaths, which Update carries on frame by frame while their flags are set. Panning moves the
 * rig's own transform, the other gestures the camera's. Created must come first, as it finds the
 * camera and records the first pitch, from which Start works out how much ground LimitCamera has
 * to keep inside the borders.
 */
#include "kits/camera/camera_control.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/collider.h"
#include "engine/scene/screen.h"

namespace tamberlode {
namespace {

constexpr float kTiltStep = 1;
constexpr float kSmallestTilt = 0.1f;
constexpr float kShortestEaseBack = 0.1f;
constexpr float kEaseBackPerHalfTurn = 0.3f;
// Below this vertical part the view axis counts as level, and nothing is divided by it.
constexpr float kLevelSlope = 1e-5f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

float Tan(float degrees) {
    return std::tan(degrees * kDegreesToRadians);
}

// Unlike std::clamp, this bears limits that a scene has given the wrong way round.
float Between(float value, float least, float most) {
    return value < least ? least : std::min(value, most);
}

// The view reaches from `focus + back` to `focus + ahead`.
float KeepViewInside(float focus, float back, float ahead, float least, float most) {
    // A view from -5 to 20 around the focus, with borders at -15 and 90, leaves the focus between
    // -10 and 70.
    return ahead - back > most - least ? 0 : Between(focus, least - back, most - ahead);
}

}  // namespace

void CameraControl::Validate() const {
    FindCamera().Require<Camera>();
    if (!std::is_sorted(viewHeightGrad.begin(), viewHeightGrad.end())) {
        throw RangeError("The heights of viewHeightGrad must ascend");
    }
}

Transform& CameraControl::FindCamera() const {
    if (_camTransform) return *_camTransform;
    if (const SceneObject* child = object().FindChild("Main Camera")) return child->transform();
    throw NoneError(name() + " has no _camTransform and no child named Main Camera");
}

// Euler angles would wrap at the horizon, and turn back beyond straight down.
float CameraControl::pitch() const {
    // Past straight down the camera's up vector points below the horizon, which makes the level
    // part negative. At 120 degrees the parts are 0.87 and -0.5, and atan2 gives 120 rather than
    // 60.
    const Vector3 forward = _camTransform->forward();
    const float level = std::copysign(Flat(forward).length(), _camTransform->up().y);
    return std::atan2(-forward.y, level) * kRadiansToDegrees;
}

void CameraControl::Created() {
    _camTransform = FindCamera();
    // Needs _camTransform from the line above. This pitch is the centre of the tilt limits and the
    // one that EaseBack returns to.
    mEulerAngleX = pitch();
    cameraRight = transform().right();
    cameraForward = transform().forward();
}

void CameraControl::Start() {
    const Camera& camera = _camTransform->Require<Camera>();
    const float half = camera.fieldOfView / 2;
    // The angle between the view axis and straight down. With a pitch of 60 and a field of view of
    // 40 it is 30, so the view runs from 10 to 50 degrees: tan1 is about -0.40 and tan2 about 0.61
    // for each unit of height.
    const float lean = 90 - mEulerAngleX;
    tan1 = Tan(lean - half) - Tan(lean);
    tan2 = Tan(lean + half) - Tan(lean);
    // The distance to the focus is the height divided by the cosine, so the half width grows as
    // the camera leans.
    cos1 = Tan(half) * camera.aspect() / std::cos(lean * kDegreesToRadians);
}

void CameraControl::Update() {
    if (mIsMovingSmooth) Glide();
    if (mIsRotateBack) EaseBack();
    if (mIsZoomGrad) AdaptZoomGrad();
}

Vector3 CameraControl::LimitCamera(Vector3 target_pos) const {
    // The camera's world height is taken as its height above the ground, so zooming out narrows
    // the room for the focus.
    const float height = GetCameraPosition().y;
    const float aside = height * cos1;
    return {KeepViewInside(target_pos.x, -aside, aside, cameraLeftBorder, cameraRightBorder),
            target_pos.y,
            KeepViewInside(target_pos.z, height * tan1, height * tan2, cameraBottomBorder,
                           cameraTopBorder)};
}

void CameraControl::Shift(Vector3 step) {
    transform().SetPosition(LimitCamera(transform().position() + step));
}

void CameraControl::Move(float dx, float dz) {
    Shift(cameraRight * dx + cameraForward * dz);
}

// Both amounts count from src_position, not from the last call. The flattened axes are not brought
// back to length 1: at a pitch of 60 the forward one is 0.5 long, so a dz of 10 moves the focus by
// 5.
void CameraControl::MoveEx(Vector3 src_position, float dx, float dz) {
    const Vector3 before = transform().position();
    const Vector3 pan = Flat(_camTransform->right()) * dx + Flat(_camTransform->forward()) * dz;
    transform().SetPosition(LimitCamera(src_position + pan));

    // Measured after limiting, so a pan that a border has stopped does not glide on.
    mMovingSmoothSpeed = transform().position() - before;
    // A last step of 15 units glides for 0.5 seconds; a tiny one still gets the length of a frame.
    mMovingSmoothTime =
        std::max(mMovingSmoothSpeed.length() / mMovingSmoothDecrease, clock::unscaledDeltaTime());
    mMovingSmoothStartTime = clock::time();
    mIsMoving = true;
    mIsMovingSmooth = false;
}

void CameraControl::FinishMove() {
    // Clearing the flag lets only the first call after a pan start a glide.
    if (std::exchange(mIsMoving, false)) Glide();
}

void CameraControl::Glide() {
    const auto spent = static_cast<float>(clock::time() - mMovingSmoothStartTime);
    mIsMovingSmooth = !clock::HasReached(spent, mMovingSmoothTime);
    // The step shrinks evenly to nothing: one of 6 units lasts 0.2 seconds and is down to 3 after
    // 0.1.
    Shift(Flat(mMovingSmoothSpeed) * (mIsMovingSmooth ? 1 - spent / mMovingSmoothTime : 0));
}

// Along the view axis, as far as the height borders allow.
void CameraControl::Advance(float distance) {
    const Vector3 forward = _camTransform->forward();
    Vector3 target = GetCameraPosition() + forward * distance;
    const float height = Between(target.y, cameraZoomInBorder, cameraZoomOutBorder);
    // Slides the target along the axis to the permitted height, so that the camera does not drift
    // off its line. From height 12 with a slope of -0.5, advancing 10 would reach 7; a border at
    // 10 takes back 6, leaving 4.
    if (std::abs(forward.y) > kLevelSlope) target += forward * ((height - target.y) / forward.y);
    _camTransform->SetPosition({target.x, height, target.z});
}

void CameraControl::ZoomEx(float dy) {
    if (mIsRotateBack) return;
    Advance(-dy);
    mIsZooming = dy > 0 ? 1 : -1;
    // A new zoom overrides the settling of the last one.
    mIsZoomGrad = false;
}

void CameraControl::EndZoom() {
    if (viewHeightGrad.empty()) return;
    const float height = GetCameraPosition().y;
    // Of two that are as near, the first and lower one.
    const float grade = *std::min_element(
        viewHeightGrad.begin(), viewHeightGrad.end(),
        [&](float a, float b) { return std::abs(a - height) < std::abs(b - height); });
    // From height 24 the nearest default grade is 30, which gives 12 units a second.
    adaptZoomHeightSpeed = (grade - height) / adaptZoomTime;
    adaptZoomTotalTime = 0;
    mIsZoomGrad = true;
}

void CameraControl::AdaptZoomGrad() {
    adaptZoomTotalTime += clock::unscaledDeltaTime();
    if (clock::HasReached(adaptZoomTotalTime, adaptZoomTime)) {
        mIsZoomGrad = false;
        adaptZoomTotalTime = 0;
        return;
    }
    const float slope = _camTransform->forward().y;
    if (std::abs(slope) <= kLevelSlope) return;
    // Dividing by the slope turns a change of height into a distance along the axis: -12 a second
    // at a slope of -0.6 is 20 forward.
    Advance(adaptZoomHeightSpeed * clock::unscaledDeltaTime() / slope);
}

void CameraControl::RotateX(float _dy) {
    if (mIsRotateBack) return;
    Stop();
    if (_dy == 0) return;

    const float now = pitch();
    const float wanted = _dy > 0 ? now - kTiltStep : now + kTiltStep;
    const float allowed =
        isCameraAngleDeltaMaxMin
            ? Between(wanted, cameraAngleDeltaMin, cameraAngleDeltaMax)
            : Between(wanted, mEulerAngleX - cameraAngleDelta, mEulerAngleX + cameraAngleDelta);
    // Leaves out the tiny corrections that would otherwise be made at a limit.
    if (std::abs(allowed - now) > kSmallestTilt) Tilt(allowed - now);
    // Set even when the limit allowed no tilt, so the end of the gesture eases back all the same.
    mIsRotateX = true;
}

void CameraControl::RotateY(float _dx) {
    if (mIsRotateBack) return;
    Stop();
    const Camera* camera = Camera::main();
    if (_dx == 0 || !camera) return;

    const Vector2 middle{static_cast<float>(screen::width() / 2),
                         static_cast<float>(screen::height() / 2)};
    // Without ground under the middle of the screen there is no pivot, and the camera stays as it
    // is.
    if (const auto hit = Raycast(camera->ScreenPointToRay(middle), 1 << kGroundLayer)) {
        _camTransform->RotateAround(hit->point, kUp, _dx);
    }
}

void CameraControl::FinishFinger2Touch() {
    if (std::exchange(mIsZooming, 0) != 0) EndZoom();
    if (!std::exchange(mIsRotateX, false)) return;

    // The time depends on the camera's heading, not on the tilt to undo: a heading of 90 degrees
    // gives 0.25 seconds.
    const float halfTurns = std::abs(DeltaAngle(0, _camTransform->euler().y)) / 180;
    mRotateTotalTime = halfTurns * kEaseBackPerHalfTurn + kShortestEaseBack;
    mRotateAnglesX = mEulerAngleX - pitch();
    mRotateTime = mRotateBackAnglesX = 0;
    mIsRotateBack = true;
}

void CameraControl::EaseBack() {
    if (mRotateTime > mRotateTotalTime) {
        Tilt(mRotateAnglesX - mRotateBackAnglesX);
        mIsRotateBack = false;
        return;
    }
    mRotateTime += clock::unscaledDeltaTime();
    const float step = clock::unscaledDeltaTime() * mRotateAnglesX / mRotateTotalTime;
    // A step that would reach the whole angle is left out, and the last call tilts by exactly what
    // remains. For 12 degrees in 0.25 seconds at 0.1 a frame, that is 4.8, 4.8, nothing, then 2.4.
    if (std::abs(mRotateBackAnglesX + step) >= std::abs(mRotateAnglesX)) return;
    Tilt(step);
    mRotateBackAnglesX += step;
}

void CameraControl::SaveCamera() {
    mCam_SavedLocalPosition = _camTransform->localPosition();
    mCam_SavedLocalRotation = _camTransform->localRotation;
    mSavedLocalPosition = transform().localPosition();
    mSavedLocalRotation = transform().localRotation;
}

// Needs an earlier SaveCamera. Only the poses are restored, so an aftermath under way goes on from
// there.
void CameraControl::LoadSavedCamera() {
    _camTransform->SetLocalPosition(mCam_SavedLocalPosition);
    _camTransform->localRotation = mCam_SavedLocalRotation;
    transform().SetLocalPosition(mSavedLocalPosition);
    transform().localRotation = mSavedLocalRotation;
}

}  // namespace tamberlode
