/*
 * Checks three ways of shaking a camera, above all that each brings it back to rest exactly. The
 * first writes an offset into a FollowedCamera on the same object, the second adds up a list of
 * shakes on its own transform, and the third moves a given transform from a timer. Timers tick on
 * the application's update event, which the fixture's Step raises by hand after each frame.
 */
#include "framework/app/application_manager.h"
#include "kits/camera/camera_shaker.h"
#include "kits/camera/camera_shaker_effect.h"
#include "kits/camera/camera_tool.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CameraShaker, ShakesWithinAShrinkingBoundAndThenRests) {
    auto& camera = SceneObject::Create("Camera").AddComponent<FollowedCamera>();
    auto& shaker = camera.object().AddComponent<CameraShakerFall>();
    shaker.isUseAtten = true;
    shaker.Setup(1, {2, 0, 1}, true);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        EXPECT_NE(camera.shakePos.x, 0);
        // The bound shrinks in a line over the 60 frames of one second: 2 at frame 0, 1 at frame
        // 30 and about 0.03 at frame 59.
        EXPECT_LE(std::abs(camera.shakePos.x), 2 * (1 - frame / 60.0f));
        EXPECT_EQ(camera.shakePos.y, 0);
    }
    RunFrames();
    EXPECT_EQ(camera.shakePos, Vector3{});
}

TEST(CameraShakerEffect, ARefusedTagStaysWithTheFirstShaker) {
    const LogSpy spy;
    auto& first = SceneObject::Create("Eye").AddComponent<CameraShakerEffect>();
    // The second shaker is refused because the tag is taken. Its destruction must not remove the
    // entry that belongs to the first.
    DestroyNow(SceneObject::Create("Eye").AddComponent<CameraShakerEffect>());
    EXPECT_EQ(CameraShakerManager::GetCameraShaker("Eye"), &first);
    DestroyNow(first);
    EXPECT_EQ(CameraShakerManager::GetCameraShaker("Eye"), nullptr);
    EXPECT_THAT(spy.problems(), ElementsAre("有重复的CameraShake tag ：Eye gameObject :Eye",
                                            "未找到GetCameraShake tag：Eye"));
}

TEST(CameraShakerEffect, AddsUpItsShakesByTheirInfluencesAndDropsTheFinished) {
    Transform& eye = SceneObject::Create("Eye").transform();
    eye.SetLocalPosition({0, 0, -10});
    auto& effect = eye.object().AddComponent<CameraShakerEffect>();
    effect.isUICamera = true;
    // This shake has no influence on y or on the rotation, so whatever moves there below comes
    // from the other one.
    const auto lasting = effect.StartShake(1, 10, 0, {1, 0, 1}, {});
    EXPECT_EQ(lasting->state(), ShakeInstance::State::Sustained);
    effect.ShakeOnce(1, 10, 0, 1);
    RunFrames();
    EXPECT_NE(eye.localPosition().y, 0);
    EXPECT_NE(eye.localRotation, Rotation{});

    RunSeconds(0.55);
    EXPECT_THAT(effect.ShakeInstances(), ElementsAre(lasting));
    EXPECT_NE(eye.localPosition().x, 0);
    // Taking x from the eye itself leaves y and z to be tested. With isUICamera set, z stays at
    // -10 although the shake has an influence of 1 there.
    EXPECT_THAT(eye.localPosition(), IsNear({eye.localPosition().x, 0, -10}, 0));
    EXPECT_EQ(eye.localRotation, Rotation{});

    // The shake now ends, but it stays in the list and adds nothing to the position.
    lasting->sustain = lasting->deleteWhenInactive = false;
    RunFrames(2);
    EXPECT_THAT(effect.ShakeInstances(), ElementsAre(lasting));
    EXPECT_THAT(eye.localPosition(), IsNear({0, 0, -10}, 0));
}

class CameraToolShake : public testing::Test {
protected:
    static constexpr Vector3 kRest{1, 2, 3};

    CameraToolShake() {
        // Starts the timers afresh, so that the numbers the tests ask for begin at 1 in each of
        // them.
        Timer::Init();
        eye.SetPosition(kRest);
    }
    // The body runs before the members are destroyed, so the spy can still be read.
    ~CameraToolShake() override { EXPECT_THAT(spy.problems(), IsEmpty()); }

    void Step() {
        RunFrames();
        ApplicationManager::s_OnApplicationUpdate();
    }
    int StepsUntilAtRest(float farthest) {
        int steps = 0;
        // The first step is not counted, so 0 means at rest after one step. The limit of 1000
        // turns a shake without end into a failure instead of a hang.
        for (Step(); eye.position() != kRest && steps < 1000; Step(), ++steps) {
            EXPECT_THAT(eye.position(), IsNear(kRest, farthest));
        }
        return steps;
    }
    // Timers without a name are numbered from 1.
    static bool Runs(const std::string& timer) { return Timer::GetIsExistTimer(timer); }

    LogSpy spy;
    Transform& eye = SceneObject::Create("Eye").transform();
};

TEST_F(CameraToolShake, OneStartedDuringAnotherTakesOverAndEndsAtTheTrueRest) {
    CameraTool::shake(eye, 5, 1);
    Step();
    EXPECT_TRUE(Runs("1"));
    // The eye is off its place at this moment. Taking its present position for the rest would
    // leave it displaced for good.
    CameraTool::shake(eye, 0.5f, 1);
    EXPECT_NEAR(StepsUntilAtRest(0.5f), 50, 1);
    EXPECT_FALSE(Runs("1") || Runs("2"));
}

TEST_F(CameraToolShake, EndsWithItsTransformAndBearsZeros) {
    CameraTool::shake(eye, 0, 1);
    EXPECT_EQ(StepsUntilAtRest(0), 0);
    CameraTool::shake(eye, 1, 0);
    EXPECT_EQ(StepsUntilAtRest(1), 1);

    CameraTool::shake(eye);
    // The two shakes before this one took the numbers 1 and 2.
    EXPECT_TRUE(Runs("3"));
    DestroyNow(eye.object());
    // The timer has to notice that its transform is gone and stop; the eye must not be read from
    // here on.
    Step();
    EXPECT_FALSE(Runs("3"));
}

}  // namespace
}  // namespace tamberlode
