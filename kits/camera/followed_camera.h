// A camera that chases a target at an offset, and a dolly that slides it along that offset.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class BaseCamera : public Component {
public:
    Vector3 shakePos;  // written by a CameraShaker on the same object
    Ref<Transform> target;

    DESCRIBE(BaseCamera, Component, shakePos, target)
};

// It moves late in the frame, when its target and its shaker have.
class FollowedCamera final : public BaseCamera {
public:
    float speed = 4;  // the share of the way that it makes up, per second
    Vector3 offsetPos{-7, 12, -7};
    Color gizmosColor = colors::kRed;  // for editors; never drawn in play

    // Null changes nothing.
    void OnSetTarget(SceneObject* newTarget);

protected:
    void LateUpdate() override;

    DESCRIBE(FollowedCamera, BaseCamera, speed, offsetPos, gizmosColor)
};

// Stands beside a FollowedCamera. The mouse wheel sets the distance, and the pitch follows it.
class FollowedCameraDolly final : public Component {
public:
    // A pair holds the values at the least and at the greatest distance.
    Vector2 distance{4, 20};
    Vector2 rotateX{30, 45};
    float scrollSpeed = 400;
    bool isScrollRevert = false;
    // Set this after changing `distance` or the direction of the camera's offset.
    bool isRefresh = false;
    // Shares of the way that are made up in each frame.
    float smoothSpeed = 0.11f;
    float smoothRotateSpeed = 0.11f;

    Vector3 targetPos;  // the offset that the camera is on its way to
    float ratio = 0;    // 0 at the least distance and 1 at the greatest
    float smoothRatio = 0;

    void Validate() const override { Require<FollowedCamera>(); }

protected:
    void Start() override;
    void Update() override;

private:
    void MeasureRange();
    void Pitch();
    void Dolly();

    Ref<FollowedCamera> cam;
    Vector3 offsetDir;
    Vector3 min;
    Vector3 max;

    DESCRIBE(FollowedCameraDolly, Component, distance, rotateX, scrollSpeed, isScrollRevert,
             isRefresh, smoothSpeed, smoothRotateSpeed)
};

}  // namespace tamberlode
