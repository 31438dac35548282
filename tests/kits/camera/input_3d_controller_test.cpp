/*
 * Plays touches into a running scene and checks which gesture the controller makes of them and how
 * the camera answers. One and Two hand over the touches and step a frame; the controller then
 * moves the rig, and the tests read the result from the eye's transform or the rig's target point.
 * Each touch has to go through Began, Moved and Ended or Canceled in that order, with a frame for
 * each phase. Touch points count y downward, while the controller reports it upward on a screen
 * 960 high.
 */
#include "kits/camera/input_3d_controller.h"

#include "engine/render/camera.h"
#include "tests/kits/yard/yard.h"
#include "tests/support/near.h"
#include "tests/support/player.h"

namespace tamberlode {
namespace {

using State = Input3DController::CAMERA_STATE;

constexpr Vector2 kMiddle{270, 480};
constexpr Vector3 kFirstFocus{0, 0, 10};

// Points count from the upper left.
class Fingers : public testing::Test {
protected:
    void Frame() { player.Step(Driver::kFrameTime); }
    void One(TouchPhase phase, Vector2 point, int finger = 0) {
        player.Touch(finger, phase, point);
        Frame();
    }
    // Two fingers on either side of a centre.
    void Two(TouchPhase phase, Vector2 centre, float radius, float degrees = 0) {
        const float angle = degrees * kDegreesToRadians;
        const Vector2 arm = Vector2{std::cos(angle), std::sin(angle)} * radius;
        // The first finger is only queued here; One adds the second and steps, so both change in
        // the same frame. As y points down, growing degrees turn clockwise on the screen.
        player.Touch(0, phase, centre - arm);
        One(phase, centre + arm, 1);
    }
    void LandTwo(float radius) {
        Two(TouchPhase::Began, kMiddle, radius);
        // Two fingers are ignored for their first tenth of a second, so moves made before this
        // wait would be lost.
        player.Step(0.1);
    }
    Vector3 GroundInTheMiddle() const {
        // Follows the view axis down to y = 0. Zooming and orbiting must leave this point where it
        // is.
        return eye.position() - eye.forward() * (eye.position().y / eye.forward().y);
    }

    // Has to stay the first member: members are initialised in this order, and the ones below look
    // up objects in the scene that the player runs.
    Player player{YardOptions()};
    Input3DController& controller = Input3DController::sInstance();
    CameraControl& rig = *controller.bCamera;
    Transform& eye = Camera::main()->transform();
};

TEST_F(Fingers, OneIsFollowedFromDownToUpEvenWithNoRig) {
    controller.bCamera = nullptr;
    One(TouchPhase::Began, {100, 860});
    EXPECT_TRUE(controller.IsDown() && !controller.IsPressed());
    // 860 from the top is 960 - 860 = 100 from the bottom.
    EXPECT_THAT(controller.GetDownPosition(), IsNear({100, 100, 0}));

    One(TouchPhase::Moved, {119, 865});
    EXPECT_TRUE(controller.IsPressed() && !controller.touchMoveAway);
    // Deltas are the down position minus the present one: 100 - 119 = -19, and 100 - 95 = 5 in
    // height.
    EXPECT_EQ(controller.GetDeltaX(), -19);
    EXPECT_EQ(controller.GetDeltaZ(), 5);
    One(TouchPhase::Moved, {120, 865});
    // The finger counts as moved away from 20 pixels on; at 19 it did not.
    EXPECT_TRUE(controller.touchMoveAway);
    controller.DragCamera();

    One(TouchPhase::Ended, {120, 865});
    EXPECT_TRUE(controller.IsReleased() && !controller.IsPressed());
    EXPECT_THAT(controller.GetReleasePosition(), IsNear({120, 95, 0}));

    One(TouchPhase::Began, kMiddle);
    One(TouchPhase::Canceled, kMiddle);
    // A cancelled touch ends without counting as a release.
    EXPECT_FALSE(controller.IsReleased());
}

TEST_F(Fingers, OnePansAndAFlickGlidesOn) {
    One(TouchPhase::Began, kMiddle);
    One(TouchPhase::Moved, kMiddle + Vector2{-54, 96});
    // 54 pixels to the left carry the view 6 units to the right, one unit for 9 pixels.
    const Vector3 panned = kFirstFocus + Vector3{6, 0, 6 * std::sqrt(0.5f)};
    EXPECT_THAT(rig.GetTargetPoint(), IsNear(panned));
    // The finger rests before it lifts, so no glide may follow.
    player.Step(0.3);
    One(TouchPhase::Ended, kMiddle + Vector2{-54, 96});
    player.Step(0.5);
    EXPECT_THAT(rig.GetTargetPoint(), IsNear(panned));

    // A last step of 3 units glides for six frames, each shorter by a sixth; the first comes twice.
    player.Drag(kMiddle, kMiddle + Vector2{27, 0}, Driver::kFrameTime);
    player.Step(0.5);
    // The six steps are 2.5, 2, 1.5, 1, 0.5 and 0, together 7.5. The repeated first adds 2.5 and
    // the drag itself 3, which makes 13.
    EXPECT_THAT(rig.GetTargetPoint(), IsNear(panned - kRight * (3 + 2.5f + 7.5f)));
}

TEST_F(Fingers, TwoPinchAndTheHeightSettlesOnAGrade) {
    LandTwo(50);
    for (int i = 1; i <= 20; ++i) Two(TouchPhase::Moved, kMiddle, 50 + 5 * i);
    const float pinched = eye.position().y;
    EXPECT_NEAR(pinched, 17, 0.1f);
    player.Step(0.5);
    EXPECT_EQ(eye.position().y, pinched) << "resting fingers must not go on zooming";

    Two(TouchPhase::Ended, kMiddle, 150);
    player.Step(1);
    // 17 lies nearer to 10 than to 30, so the height settles downward after the fingers lift.
    EXPECT_NEAR(eye.position().y, 10, 0.3f);
    EXPECT_THAT(GroundInTheMiddle(), IsNear(kFirstFocus));
}

TEST_F(Fingers, TwoOrbitAndTheGroundTurnsWithThem) {
    LandTwo(150);
    for (int i = 1; i <= 12; ++i) Two(TouchPhase::Moved, kMiddle, 150, -10.0f * i);
    Two(TouchPhase::Ended, kMiddle, 150, -120);
    player.Step(1);
    // The fingers turn by 120 degrees in all, but 20 of them pass without turning the eye.
    EXPECT_THAT(eye.euler(), IsNear({45, 100, 0}, 0.01f));
    EXPECT_THAT(GroundInTheMiddle(), IsNear(kFirstFocus, 0.01f));

    // The fingers turned counter-clockwise, so what lay to the right now lies above.
    EXPECT_GT(Camera::main()->WorldToScreenPoint(kFirstFocus + kRight * 6).y, kMiddle.y + 50);
}

TEST_F(Fingers, TwoTiltUpToTheLimitAndThePitchEasesBack) {
    LandTwo(100);
    for (int i = 1; i <= 12; ++i) Two(TouchPhase::Moved, kMiddle - Vector2{0, 10.0f * i}, 100);
    EXPECT_THAT(eye.euler(), IsNear({42, 0, 0}));
    // Once a tilt, it stays one however the fingers turn.
    for (int i = 13; i <= 30; ++i) Two(TouchPhase::Moved, kMiddle - Vector2{0, 10.0f * i}, 100, i);
    // The turning fingers leave the yaw at 0, and the pitch stops at its lower limit.
    EXPECT_THAT(eye.euler(), IsNear({30, 0, 0}));

    Two(TouchPhase::Ended, kMiddle, 100);
    player.Step(0.05);
    // The pitch has to be caught between its ends, so that the zoom below falls into the easing.
    EXPECT_THAT(eye.euler().x, testing::AllOf(testing::Gt(31), testing::Lt(44)));
    rig.ZoomEx(5);
    player.Step(0.5);
    EXPECT_THAT(eye.euler(), IsNear({45, 0, 0}));
    EXPECT_NEAR(eye.position().y, 30, 1e-3f);
}

TEST_F(Fingers, TwoAreNotFollowedInTheirFirstTenthOfASecond) {
    Two(TouchPhase::Began, kMiddle, 50);
    // The first move already doubles the spread, so only the time holds the gesture back.
    for (int i = 1; i <= 6; ++i) Two(TouchPhase::Moved, kMiddle, 100 + i);
    EXPECT_EQ(controller.mCameraState, State::eIdle);
    Two(TouchPhase::Moved, kMiddle, 110);
    // A plain pinch gives eRotating too.
    EXPECT_EQ(controller.mCameraState, State::eRotating);
}

TEST_F(Fingers, ASecondDoesNotTakeOverAPanAndAThirdEndsIt) {
    One(TouchPhase::Began, {100, 480});
    One(TouchPhase::Moved, {109, 480});
    One(TouchPhase::Began, {200, 480}, 1);
    player.Step(0.2);
    One(TouchPhase::Moved, {400, 300}, 1);
    EXPECT_EQ(controller.mCameraState, State::eMoving);
    // A pan moves the rig and leaves the eye's local position alone, whereas a zoom by the second
    // finger would change it.
    EXPECT_THAT(eye.localPosition(), IsNear({0, 30, -30}));

    One(TouchPhase::Began, {500, 100}, 2);
    EXPECT_EQ(controller.mCameraState, State::eIdle);

    // The finger that is left pans from where it is.
    player.Touch(0, TouchPhase::Ended, {109, 480});
    One(TouchPhase::Ended, {400, 300}, 1);
    Frame();
    One(TouchPhase::Moved, {491, 100}, 2);
    // The first finger's 9 pixels to the right and this one's 9 to the left cancel out, one unit
    // each.
    EXPECT_THAT(rig.GetTargetPoint(), IsNear(kFirstFocus));
}

TEST_F(Fingers, OneThatMovesOutwardInABandScrollsUntilItTurnsBack) {
    // With the camera disabled the frames do not pan by themselves, so each step measured below
    // comes from the explicit DragCamera call.
    controller.SetEnableCamera(false);
    One(TouchPhase::Began, {300, 400});
    // Resting at 190 keeps the scroll going. Going back from 150 to 160 stops x alone, and z goes
    // on until the finger moves down to 600.
    const struct {
        Vector2 point;
        Vector3 step;
    } moves[] = {
        {{200, 400}, {}},
        {{190, 400}, {-0.2f, 0, 0}},
        {{190, 400}, {-0.2f, 0, 0}},
        {{150, 390}, {-0.2f, 0, 0.2f}},
        {{160, 390}, {0, 0, 0.2f}},
        {{160, 600}, {}},
    };
    for (const auto& [point, step] : moves) {
        const Vector3 before = rig.GetTargetPoint();
        One(TouchPhase::Moved, point);
        controller.DragCamera();
        EXPECT_THAT(rig.GetTargetPoint() - before, IsNear(step));
    }
}

}  // namespace
}  // namespace tamberlode
