/*
 * Runs tweens on transforms and on a plain object for exact numbers of frames and compares the
 * values reached. A default frame lasts 1/60 s, so 30 frames make up half a second. The tests also
 * cover what ends a tween early, namely a kill or the loss of its target, and the easing curves by
 * themselves.
 */
#include "engine/motion/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

Transform& MakeTarget() {
    return SceneObject::Create("target").transform();
}

TEST(Tweens, EaseOutLandExactlyAndCompleteOnce) {
    Transform& target = MakeTarget();
    int completions = 0;
    const Tween move = tween::Move(target, {2.1f, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    RunFrames(15);
    // Halfway in time, the default curve has covered 1 - 0.5 * 0.5 = 0.75 of the way.
    EXPECT_THAT(target.position(), IsNear({2.1f * 0.75f, 0, 0}));
    RunFrames(14);
    EXPECT_EQ(completions, 0);
    RunFrames();
    // The comparison is exact because the last step must set the end value itself, free of
    // rounding.
    EXPECT_EQ(target.position().x, 2.1f);
    EXPECT_FALSE(move.isPlaying());
    RunFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, BeginAtTheirStartInALongFrameAndKeepTheirTimeAfterIt) {
    Transform& target = MakeTarget();
    tween::Move(target, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    RunFrame(0.1);
    // The first update counts for only 1/60 s however long the frame was, which is 1/30 of the
    // duration. The next frame counts in full and adds 0.1 / 0.5 = 0.2.
    EXPECT_THAT(target.position(), IsNear({1.0f / 30, 0, 0}));
    RunFrame(0.1);
    EXPECT_THAT(target.position(), IsNear({1.0f / 30 + 0.2f, 0, 0}));
}

TEST(Tweens, TintAndFadeAnythingThatLivesAndNothingThatHasGone) {
    struct Lamp : Object {
        Color color = colors::kWhite;
        float alpha = 1;
    };
    auto lamp = std::make_unique<Lamp>();
    tween::Tint(*lamp, colors::kBlack, 0.5f);
    tween::Fade(*lamp, 0.5f, 0.5f);
    RunFrames(15);
    // At 0.75 of the way, white to black leaves 0.25, and 1 to 0.5 gives 0.625.
    EXPECT_NEAR(lamp->color.r, 0.25f, 1e-3f);
    EXPECT_NEAR(lamp->alpha, 0.625f, 1e-3f);
    RunFrames(15);
    EXPECT_EQ(lamp->color, colors::kBlack);
    EXPECT_EQ(lamp->alpha, 0.5f);

    tween::Fade(*lamp, 0, 1).OnComplete([] { ADD_FAILURE(); });
    RunFrames();
    // With its target gone the tween must neither write to it nor complete.
    lamp.reset();
    RunSeconds(1);
}

TEST(Tweens, RotateTheShortWay) {
    Transform& target = MakeTarget();
    target.SetEuler({0, 350, 0});
    tween::Rotate(target, {0, 30, 0}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // From 350 to 30 the short way is 40 degrees through 0, so half of it ends at 10; the long way
    // would pass 190.
    EXPECT_THAT(target.euler(), IsNear({0, 10, 0}));
}

TEST(Tweens, ShakesAndPunchesStayInReachAndComeBackToRest) {
    Transform& target = MakeTarget();
    target.SetLocalPosition(kUp);
    tween::Shake(target, 0.4f, 0.1f, 20, 90);
    tween::PunchScale(target, {0.25f, 0.25f, 0}, 0.25f, 10, 1);
    float furthest = 0;
    float widest = 0;
    // 24 frames are 0.4 s, the longer of the two durations, so both have ended when the loop does.
    for (int frame = 0; frame < 24; ++frame) {
        RunFrames();
        furthest = std::max(furthest, (target.localPosition() - kUp).length());
        widest = std::max(widest, target.localScale.x);
    }
    EXPECT_NEAR(furthest, 0.1f, 0.01f);
    EXPECT_NEAR(widest, 1.25f, 0.01f);
    // Rest is compared exactly, so that repeated shakes cannot make the target drift.
    EXPECT_EQ(target.localPosition(), kUp);
    EXPECT_EQ(target.localScale, Vector3::Uniform(1));
}

TEST(Tweens, AKilledOneNeverCompletesAndAThrowingOneStopsNoOther) {
    const LogSpy spy;
    Transform& target = MakeTarget();
    // It is killed before a frame has run, so even a duration of 0 must not move the target.
    tween::Move(target, kUp, 0).OnComplete([] { ADD_FAILURE(); }).Kill();
    tween::Scale(target, 2, 0).OnComplete([] { throw Error("completion"); });
    tween::Scale(target, 3, 0);
    RunFrames();
    EXPECT_EQ(target.position(), Vector3{});
    // The second scale runs after the throwing one and has the last word.
    EXPECT_EQ(target.localScale.x, 3);
    EXPECT_THAT(spy.problems(), testing::ElementsAre("completion"));
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Going through the enum's description means that a newly described curve is tested without a
    // change here.
    for (const Enumerator& curve : DescribeEnum(Ease{})) {
        SCOPED_TRACE(curve.name);
        const auto ease = static_cast<Ease>(curve.value);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5);
        for (float t = 0; t < 0.999f; t += 0.001f) {
            // A step of 0.001 may change the value by up to 0.05, which leaves room for steep
            // curves but not for jumps.
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f);
        }
    }
}

}  // namespace
}  // namespace tamberlode
