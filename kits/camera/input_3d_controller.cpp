/*
 * Turns raw touches into camera moves in two stages. Update first clears the frame's values and
 * lets one of three methods, chosen by the number of touches, refresh the finger records and
 * flags. ControlCamera then reads those and drives the rig, with mCameraState remembering what the
 * gesture was taken for. That state goes back to idle when the touches number neither one nor two,
 * or on ResetCameraParams. DragCamera is a separate path that scrolls by the screen's edges and
 * works even while the camera is disabled.
 */
#include "kits/camera/input_3d_controller.h"

#include <utility>

#include "engine/scene/clock.h"
#include "engine/scene/screen.h"
#include "kits/math/g_math.h"

namespace tamberlode {
namespace {

using State = Input3DController::CAMERA_STATE;

constexpr float kPanPerScreen = 60;
constexpr float kOrbitGain = 50;
constexpr float kZoomGain = 3500;

// What two fingers must do to be understood. Lengths are shares of the screen.
constexpr float kTiltingSlide = 0.1f;
constexpr float kOrbitingTurn = 3;
constexpr float kZoomingPinch = 0.06f;

constexpr float kRestingDelta = 1;

// Positive counter-clockwise.
float TurnBetween(Vector2 from, Vector2 to) {
    const float angle = Vector3::From(from).AngleTo(Vector3::From(to));
    return GMath::LineCrossProduct(from, to) < 0 ? -angle : angle;
}

float PinchBetween(Vector2 from, Vector2 to) {
    // Positive when the fingers close in. On a screen 1000 wide, going from 300 apart to 200 gives
    // 0.1.
    return (from.length() - to.length()) / screen::size().x;
}

int EdgeDirection(int direction, float position, float delta, float border, float extent) {
    const int band = position < border * extent ? -1 : position > (1 - border) * extent ? 1 : 0;
    if (band == 0) return 0;
    if (std::abs(delta) <= kRestingDelta) return direction;
    const int heading = delta > 0 ? -1 : 1;
    return heading == band ? band : 0;
}

}  // namespace

void Input3DController::Finger::MoveTo(Vector2 position) {
    previous = std::exchange(current, position);
}

bool Input3DController::Finger::isDraggedAway() const {
    return std::abs(down.x - current.x) > MOVE_DELTA || std::abs(down.y - current.y) > MOVE_DELTA;
}

void Input3DController::Update() {
    const double now = clock::unscaledTime();
    mDeltaTime = static_cast<float>(now - std::exchange(mTimeAtLastFrame, now));
    _frame = {};

    const std::span<const Touch> touches = input::touches();
    if (touches.size() == 2) {
        FollowTwo(touches[0], touches[1]);
    } else if (touches.size() == 1) {
        FollowOne(touches[0]);
    } else {
        EndGesture();
    }
    touch2Finger = touch2Finger_touch;
    touchMoveAway = touchMoveAway_touch;

    ControlCamera();
}

void Input3DController::FollowOne(const Touch& touch) {
    // Zero makes FollowTwo start its measurements afresh if a second finger lands again. The
    // finger left over from a two-finger gesture is then ignored, so that lifting one of them does
    // not begin a pan.
    oldDistance_touch = 0;
    if (touch2Finger_touch) return;

    _frame.isDown = touch.phase == TouchPhase::Began;
    _frame.isReleased = touch.phase == TouchPhase::Ended;
    _frame.isPressed = !_frame.isDown && !_frame.isReleased;
    if (_frame.isReleased) releasePosition = Vector3::From(touch.position);

    // The last of three fingers starts afresh too, or the rig would leap back to an earlier pan.
    if (!std::exchange(_followsOne, true) || _frame.isDown) {
        touchMoveAway_touch = false;
        _first = {touch.position, touch.position, {}};
        downPositionInScreen = touch.position;
        if (bCamera) downPositionInWorldSpace = bCamera->transform().position();
    } else if (touch.phase == TouchPhase::Moved) {
        _first.MoveTo(touch.position);
        _frame.deltaX = _first.previous.x - _first.current.x;
        _frame.deltaZ = _first.previous.y - _first.current.y;
        if (_first.isDraggedAway()) touchMoveAway_touch = true;
    }
}

void Input3DController::FollowTwo(const Touch& first, const Touch& second) {
    touch2Finger_touch = true;
    if (oldDistance_touch == 0) {
        touch2StartTime = clock::unscaledTime();
        oldDistance_touch = (first.position - second.position).length();
        _first = {first.position, first.position, {}};
        _second = {second.position, second.position, {}};
        touchMoveAway2_touch = false;
        return;
    }
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
    if (clock::HasReached(FINGER_2_JUDGE_TIME, clock::unscaledTime() - touch2StartTime)) return;

    _first.MoveTo(first.position);
    _second.MoveTo(second.position);
    _frame.touch2FingerMoved = true;
    if (_first.isDraggedAway() || _second.isDraggedAway()) touchMoveAway2_touch = true;
}

void Input3DController::EndGesture() {
    // Read before the flag is cleared below, so the release is reported for a single frame: the
    // next call finds the flag false.
    _frame.touch2FingerReleased = touch2Finger_touch;
    _followsOne = touch2Finger_touch = touchMoveAway_touch = touchMoveAway2_touch = false;
    oldDistance_touch = 0;
    _first.current = _first.previous = {};
    mCameraState = State::eIdle;
}

// The finger records are kept, so a two-finger gesture still under way is recognised anew,
// measured from where the fingers landed.
void Input3DController::ResetCameraParams() {
    _frame = {};
    touch2Finger = touchMoveAway = false;
    DragCameraX = DragCameraY = 0;
    mCameraState = State::eIdle;
}

void Input3DController::ControlCamera() {
    if (!bCameraEnable || !bCamera) return;

    const bool mayPan = mCameraState == State::eIdle || mCameraState == State::eMoving ||
                        mCameraState == State::ePressingBuilding;
    if (mayPan && (_frame.deltaX != 0 || _frame.deltaZ != 0)) {
        if (mCameraState == State::eIdle) mCameraState = State::eMoving;
        // Measured from where the finger went down and paired with the rig's position at that
        // moment, so steps do not add up errors. On a screen 1000 wide, a finger 100 to the left
        // of its start gives 6.
        const Vector2 pan = (downPositionInScreen - _first.current) * kPanPerScreen;
        bCamera->MoveEx(downPositionInWorldSpace, pan.x / screen::size().x,
                        pan.y / screen::size().y);
    } else if (touch2Finger_touch && touchMoveAway2_touch) {
        // Fingers at rest would otherwise repeat their last step in every frame.
        if (_frame.touch2FingerMoved) ControlByTwoFingers();
    } else if (_frame.touch2FingerReleased) {
        bCamera->FinishFinger2Touch();
    } else if (_frame.isReleased) {
        bCamera->FinishMove();
    }
}

State Input3DController::RecogniseTwoFingers() const {
    const auto sideOf = [&](const Finger& finger) {
        return GMath::CheckLinePointSide(_first.down, _second.down, finger.current);
    };
    // The mean slide of both fingers, so opposite movements cancel out. Both must also end on the
    // same side of the line on which they landed, which a turn about their middle does not do. On
    // a screen 640 high, two fingers that land level and both move up by 80 give 0.125, enough for
    // a tilt.
    const float slide = (_first.current.y - _first.down.y + _second.current.y - _second.down.y) / 2;
    if (std::abs(slide) / screen::size().y > kTiltingSlide &&
        sideOf(_first) != GMath::LinePointSide::ON_LINE && sideOf(_first) == sideOf(_second)) {
        return State::eAngle;
    }

    // Compared with the landing positions and not the last frame, so that a slow turn or pinch
    // still adds up to its threshold. Below both thresholds the state stays idle, and the next
    // movement is judged again.
    const Vector2 landed = _first.down - _second.down;
    const Vector2 now = _first.current - _second.current;
    const bool turned = std::abs(TurnBetween(landed, now)) > kOrbitingTurn;
    const bool pinched = std::abs(PinchBetween(landed, now)) > kZoomingPinch;
    return turned || pinched ? State::eRotating : State::eIdle;
}

void Input3DController::ControlByTwoFingers() {
    // Judged only while idle: once a gesture is recognised, later movement cannot change a tilt
    // into an orbit.
    if (mCameraState == State::eIdle) mCameraState = RecogniseTwoFingers();

    const float elapsed = clock::unscaledDeltaTime();
    if (mCameraState == State::eAngle) {
        const Vector2 slide =
            (_first.current - _first.previous) + (_second.current - _second.previous);
        bCamera->RotateX(slide.y / 2 * elapsed);
    } else if (mCameraState == State::eRotating) {
        // Unlike the recognition, this compares with the previous positions, so each call applies
        // only the newest step. Orbit and zoom are both applied, whichever of them was recognised.
        const Vector2 before = _first.previous - _second.previous;
        const Vector2 now = _first.current - _second.current;
        bCamera->RotateY(TurnBetween(before, now) * elapsed * kOrbitGain);
        bCamera->ZoomEx(PinchBetween(before, now) * elapsed * kZoomGain);
    }
}

void Input3DController::DragCamera() {
    DragCamera(_first.current, _frame.deltaX, _frame.deltaZ);
}

void Input3DController::DragCamera(Vector2 screenPosition, float _deltaX, float _deltaZ) {
    // The fields are passed in as well as assigned, because a resting finger needs the direction
    // of the call before.
    DragCameraX =
        EdgeDirection(DragCameraX, screenPosition.x, _deltaX, dragBuildingBorderX, SCREEN_WIDTH);
    DragCameraY =
        EdgeDirection(DragCameraY, screenPosition.y, _deltaZ, dragBuildingBorderY, SCREEN_HEIGHT);
    if (!bCamera) return;
    if (DragCameraX == 0 && DragCameraY == 0) return bCamera->Stop();
    bCamera->MoveByCameraDirection(dragBuildingSpeed.x * DragCameraX * mDeltaTime,
                                   dragBuildingSpeed.y * DragCameraY * mDeltaTime);
}

}  // namespace tamberlode
