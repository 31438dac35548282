/*
 * Moves a camera over the plane y = 0 and compares where it ends up with numbers worked out by
 * hand. The rig tests get a parent with a tilted camera beneath it from NewRig, call the control
 * on the parent directly and read the camera back. After that they run frames only where a
 * movement takes time, such as settling after a zoom. The followed-camera tests build their own
 * objects and leave the moving to the frames they run.
 */
#include "kits/camera/camera_control.h"

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "kits/camera/followed_camera.h"
#include "tests/support/frames.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

// Its camera looks at the focus point from a height of 30.
CameraControl& NewRig(float pitch = 45) {
    screen::Resize(600, 600);
    SceneObject& rig = SceneObject::Create("Rig");
    SceneObject& eye = SceneObject::Create("Main Camera", &rig);
    eye.tag = "MainCamera";
    eye.transform().SetLocalEuler({pitch, 0, 0});
    // Forward points down, so dividing by its negative y backs the eye off to height 30: a pitch
    // of 45 gives (0, 30, -30). A pitch of 0 would divide by zero.
    eye.transform().SetPosition(eye.transform().forward() * (30 / eye.transform().forward().y));
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 40;
    auto& control = rig.AddComponent<CameraControl>();
    RunFrames();
    return control;
}

void ZoomTo(CameraControl& rig, float height) {
    // A step along an axis tilted by 45 degrees changes the height by the step over the square
    // root of 2, so this holds for the default pitch only.
    rig.ZoomEx((height - rig.GetCameraPosition().y) * std::sqrt(2.0f));
}

Vector3 GroundAt(Vector2 screenPoint) {
    const Ray ray = Camera::main()->ScreenPointToRay(screenPoint);
    return ray.At(-ray.origin.y / ray.direction.y);
}

TEST(CameraControl, TheViewStopsAtTheBordersAndIsCentredWhenWiderThanThey) {
    CameraControl& rig = NewRig();
    rig.Move(-1000, 1000);
    EXPECT_NEAR(GroundAt({0, 300}).x, -50, 0.01f);
    EXPECT_NEAR(GroundAt({300, 600}).z, 90, 0.01f);
    rig.Move(1000, -1000);
    EXPECT_NEAR(GroundAt({600, 300}).x, 50, 0.01f);
    EXPECT_NEAR(GroundAt({300, 0}).z, -15, 0.01f);

    rig.cameraLeftBorder = 30;
    rig.cameraTopBorder = 10;
    // The borders are now 20 by 25 units apart, less than the view covers from height 30.
    EXPECT_THAT(rig.LimitCamera({40, 2, 5}), IsNear({0, 2, 0}));
}

TEST(CameraControl, AZoomKeepsToItsAxisAndSettlesOnTheNearestGrade) {
    CameraControl& rig = NewRig();
    rig.ZoomEx(-100);
    EXPECT_THAT(rig.GetCameraPosition(), IsNear({0, 10, -10}));

    // Heights 20 and 45 still settle downward, 20.5 and 46 upward. The depth is minus the height
    // to keep the eye on its axis.
    for (const auto [from, to] : {Vector2{20, 10}, {20.5f, 30}, {45, 30}, {46, 50}}) {
        rig._camTransform->SetPosition({0, from, -from});
        rig.EndZoom();
        RunSeconds(1);
        // It stops one frame's step short.
        EXPECT_THAT(rig.GetCameraPosition(), IsNear({0, to, -to}, 0.8f)) << from;
    }
}

TEST(CameraControl, SettlingThatWasInterruptedStartsAfresh) {
    CameraControl& rig = NewRig();
    rig.EndZoom();
    RunSeconds(0.4);
    ZoomTo(rig, 22);
    RunSeconds(1);
    // 22 is no resting height, so an old settling that went on would show as drift here.
    EXPECT_NEAR(rig.GetCameraPosition().y, 22, 1e-3f);
    rig.FinishFinger2Touch();
    RunSeconds(1);
    EXPECT_NEAR(rig.GetCameraPosition().y, 30, 0.3f);
}

TEST(CameraControl, TiltKeepsToItsRangeAcrossTheHorizonAndPastStraightDown) {
    // The absolute limits are 30 and 60; the relative ones lie 15 to either side of the first
    // pitch, as in 10 - 15 = -5.
    const struct {
        float first;
        bool absolute;
        float amount;
        float last;
    } cases[] = {
        {50, true, 0.3f, 30}, {50, true, -30, 60}, {10, false, 1, -5}, {80, false, -1, 95}};
    for (const auto& tilt : cases) {
        CameraControl& rig = NewRig(tilt.first);
        rig.isCameraAngleDeltaMaxMin = tilt.absolute;
        for (int i = 0; i < 40; ++i) rig.RotateX(tilt.amount);
        // Directions are compared because a pitch of 95 can also be written as 85 with yaw and
        // roll of 180.
        EXPECT_THAT(rig._camTransform->forward(),
                    IsNear(Rotation::Euler({tilt.last, 0, 0}) * kForward));
    }
}

TEST(CameraControl, DoesNotOrbitWithoutGroundAndReturnsToWhereItWasSaved) {
    CameraControl& rig = NewRig();
    rig.Move(3, 20);
    rig.SaveCamera();
    rig.RotateY(40);
    EXPECT_THAT(rig._camTransform->euler(), IsNear({45, 0, 0}));

    rig.Move(5, 5);
    rig.ZoomEx(4);
    rig.RotateX(1);
    rig.LoadSavedCamera();
    EXPECT_THAT(rig.GetCameraPosition(), IsNear({3, 30, -10}));
    EXPECT_THAT(rig._camTransform->euler(), IsNear({45, 0, 0}));
}

TEST(FollowedCamera, ChasesItsTargetWhileThatExists) {
    SceneObject& hero = SceneObject::Create("Hero");
    hero.transform().SetPosition({22, 3, 7});
    auto& camera = SceneObject::Create("Camera").AddComponent<FollowedCamera>();
    camera.OnSetTarget(&hero);
    camera.shakePos = {0, 0, 15};
    RunFrames();
    EXPECT_THAT(camera.transform().position(), IsNear({1, 1, 1}));
    DestroyNow(hero);
    RunFrames();
    EXPECT_THAT(camera.transform().position(), IsNear({1, 1, 1}));
}

TEST(FollowedCameraDolly, TheWheelSlidesBetweenItsEndsAndThePitchFollows) {
    auto& camera = SceneObject::Create("Camera").AddComponent<FollowedCamera>();
    camera.offsetPos = {0, 8, -6};
    camera.transform().SetLocalEuler({0, 70, 0});
    auto& dolly = camera.object().AddComponent<FollowedCameraDolly>();
    const auto turn = [&](float notches, float distance, float pitch) {
        input::FeedWheel(notches);
        RunSeconds(3);
        EXPECT_THAT(camera.offsetPos, IsNear(Vector3{0, 0.8f, -0.6f} * distance));
        EXPECT_THAT(camera.transform().localEuler(), IsNear({pitch, 70, 0}, 0.01f));
    };
    // Three notches add 2 to the first distance of 10. The pitch runs from 30 at distance 4 to 45
    // at 20, so 12, halfway, gives 37.5.
    turn(3, 12, 37.5f);
    turn(100, 20, 45);
    turn(-45, 4, 30);  // through the target, to 10 on its other side

    // With equal ends the span is zero, and the pitch must come out as 30 rather than as 0 / 0.
    dolly.distance = {7, 7};
    dolly.isRefresh = true;
    turn(5, 7, 30);
}

}  // namespace
}  // namespace tamberlode
