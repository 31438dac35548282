// Follows one or two fingers, and drives a camera rig with them: one finger pans, two sliding up or
// down together tilt, and two that turn or pinch orbit and zoom. A gesture keeps its meaning until
// every finger is lifted, or a third one lands.
//
// Each update ends with ControlCamera. Code that wants the fingers for itself, say to carry a
// building, switches `enableCamera` off and calls DragCamera after the update.
//
// Positions are screen positions with a z of 0. Times are unscaled.
#pragma once

#include "engine/scene/input.h"
#include "framework/app/singleton.h"
#include "kits/camera/camera_control.h"

namespace tamberlode {

class Input3DController final : public CSingletonMono<Input3DController> {
public:
    enum class CAMERA_STATE { eIdle, eMoving, eZooming, eRotating, eAngle, ePressingBuilding };

    // The edge bands are measured on this screen, whatever the real one's size.
    static constexpr int SCREEN_WIDTH = 960;
    static constexpr int SCREEN_HEIGHT = 640;
    // Beyond this many pixels on either axis, a finger is dragged away from where it went down.
    static constexpr float MOVE_DELTA = 19.199999f;

    Ref<CameraControl> bCamera;
    float dragBuildingBorderX = 0.2f;  // as a share of the screen
    float dragBuildingBorderY = 0.2f;
    Vector2 dragBuildingSpeed{12, 12};
    float FINGER_2_JUDGE_TIME = 0.1f;  // two fingers are followed only after this long

    CAMERA_STATE mCameraState = CAMERA_STATE::eIdle;
    bool touch2Finger = false;
    bool touchMoveAway = false;

    bool enableCamera() const { return bCameraEnable; }
    void SetEnableCamera(bool enable) { bCameraEnable = enable; }

    // Of a single finger, in this frame. A delta is positive to the left and downward.
    bool IsDown() const { return _frame.isDown; }
    bool IsPressed() const { return _frame.isPressed; }
    bool IsReleased() const { return _frame.isReleased; }
    float GetDeltaX() const { return _frame.deltaX; }
    float GetDeltaZ() const { return _frame.deltaZ; }

    Vector3 GetDownPosition() const { return Vector3::From(_first.down); }
    Vector3 GetCurrentPosition() const { return Vector3::From(_first.current); }
    Vector3 GetReleasePosition() const { return releasePosition; }
    // Where the rig stood when the finger went down.
    Vector3 GetReleasePositionInWorld() const { return downPositionInWorldSpace; }
    float GetRealDeltaTime() const { return mDeltaTime; }

    void ResetCameraParams();
    void ControlCamera();

    // Scrolls the rig while a finger that was moving outward stays in a band along the edge.
    void DragCamera();
    void DragCamera(Vector2 screenPosition, float _deltaX, float _deltaZ);

protected:
    void Update() override;

private:
    struct Finger {
        Vector2 down;
        Vector2 current;
        Vector2 previous;

        void MoveTo(Vector2 position);
        bool isDraggedAway() const;
    };

    // What holds for one frame only.
    struct Frame {
        float deltaX = 0;
        float deltaZ = 0;
        bool isDown = false;
        bool isPressed = false;
        bool isReleased = false;
        bool touch2FingerMoved = false;
        bool touch2FingerReleased = false;
    };

    void FollowOne(const Touch& touch);
    void FollowTwo(const Touch& first, const Touch& second);
    void EndGesture();

    CAMERA_STATE RecogniseTwoFingers() const;
    void ControlByTwoFingers();

    bool bCameraEnable = true;
    double mTimeAtLastFrame = 0;
    float mDeltaTime = 0;

    Frame _frame;
    Finger _first;
    Finger _second;
    bool _followsOne = false;
    Vector2 downPositionInScreen;
    Vector3 downPositionInWorldSpace;
    Vector3 releasePosition;

    float oldDistance_touch = 0;  // between two fingers as they landed; 0 until they have
    double touch2StartTime = 0;
    bool touch2Finger_touch = false;
    bool touchMoveAway_touch = false;
    bool touchMoveAway2_touch = false;

    int DragCameraX = 0;
    int DragCameraY = 0;

    DESCRIBE(Input3DController, Component, bCamera, dragBuildingBorderX, dragBuildingBorderY,
             dragBuildingSpeed, FINGER_2_JUDGE_TIME, bCameraEnable)
};
DESCRIBE_ENUM(Input3DController::CAMERA_STATE, eIdle, eMoving, eZooming, eRotating, eAngle,
              ePressingBuilding)

}  // namespace tamberlode
