// A rig for a perspective camera that looks down on the ground. Its own object is the focus point,
// and the camera is a child of it.
//
// Each kind of gesture has an aftermath that the rig plays by itself: a pan glides to a stop, a
// zoom settles on a height grade, and a tilt eases back. While a tilt eases back, zooming, tilting
// and orbiting are ignored.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tamberlode {

class CameraControl final : public Component {
public:
    // The camera orbits only about colliders on this layer.
    static constexpr int kGroundLayer = 9;
    static constexpr float adaptZoomTime = 0.5f;
    static constexpr float cameraAngleDelta = 15;
    // A glide lasts for the length of the pan's last step divided by this.
    static constexpr float mMovingSmoothDecrease = 30;

    std::vector<float> viewHeightGrad{10, 30, 60};  // ascending

    // The ground that the view may cover, in world x and z, and the heights of the camera.
    float cameraLeftBorder = -50;
    float cameraRightBorder = 50;
    float cameraBottomBorder = -15;
    float cameraTopBorder = 90;
    float cameraZoomInBorder = 10;
    float cameraZoomOutBorder = 50;

    // Whether the pitch keeps between these two, or within cameraAngleDelta of its first value.
    bool isCameraAngleDeltaMaxMin = false;
    float cameraAngleDeltaMax = 60;
    float cameraAngleDeltaMin = 30;

    Ref<Transform> _camTransform;  // none: the child "Main Camera"

    // Pans to a place given from a starting point, along the camera's present right and forward.
    void MoveEx(Vector3 src_position, float dx, float dz);
    void FinishMove();
    // Along the right and forward that the rig had at first.
    void Move(float dx, float dz);
    void MoveByCameraDirection(float dx, float dz) { Move(dx, dz); }
    void Stop() { mIsMovingSmooth = false; }

    // Backs away along the view axis.
    void ZoomEx(float dy);
    void EndZoom();
    void AdaptZoomGrad();

    // By one degree whatever the amount, toward the horizon if that is positive.
    void RotateX(float _dy);
    // By degrees, about the ground in the middle of the main camera's view.
    void RotateY(float _dx);
    void FinishFinger2Touch();

    // The nearest focus point from which the view stays inside the borders; on an axis where the
    // view is wider than they are, 0.
    Vector3 LimitCamera(Vector3 target_pos) const;

    Vector3 GetTargetPoint() const { return transform().position(); }
    Vector3 GetCurFocusPos() const { return GetTargetPoint(); }
    Vector3 GetCameraPosition() const { return _camTransform->position(); }

    void SaveCamera();
    void LoadSavedCamera();

    void Validate() const override;

protected:
    void Created() override;
    void Start() override;
    void Update() override;

private:
    Transform& FindCamera() const;
    float pitch() const;
    void Tilt(float degrees) { _camTransform->Rotate({degrees, 0, 0}); }
    void Shift(Vector3 step);
    void Advance(float distance);
    void Glide();
    void EaseBack();

    float mEulerAngleX = 0;  // the first pitch
    Vector3 cameraRight;
    Vector3 cameraForward;
    // How far the view reaches from the focus point for each unit of height: near, far and aside.
    float tan1 = 0;
    float tan2 = 0;
    float cos1 = 0;

    bool mIsMoving = false;
    bool mIsMovingSmooth = false;
    Vector3 mMovingSmoothSpeed;  // in a frame
    double mMovingSmoothStartTime = 0;
    float mMovingSmoothTime = 0;

    int mIsZooming = 0;  // 1 out, -1 in
    bool mIsZoomGrad = false;
    float adaptZoomHeightSpeed = 0;
    float adaptZoomTotalTime = 0;

    bool mIsRotateX = false;
    bool mIsRotateBack = false;
    float mRotateAnglesX = 0;
    float mRotateBackAnglesX = 0;
    float mRotateTime = 0;
    float mRotateTotalTime = 0;

    Vector3 mCam_SavedLocalPosition;
    Rotation mCam_SavedLocalRotation;
    Vector3 mSavedLocalPosition;
    Rotation mSavedLocalRotation;

    DESCRIBE(CameraControl, Component, viewHeightGrad, cameraLeftBorder, cameraRightBorder,
             cameraBottomBorder, cameraTopBorder, cameraZoomInBorder, cameraZoomOutBorder,
             isCameraAngleDeltaMaxMin, cameraAngleDeltaMax, cameraAngleDeltaMin, _camTransform)
};

}  // namespace tamberlode
