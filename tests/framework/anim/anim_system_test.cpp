/*
 * Runs animation records through simulated frames and checks the values, transforms and colours
 * they write, along with the callbacks they make and the problems they log. Calls on the animation
 * system create a record. Running frames then advances it, and the list of records shows whether
 * it is still alive. Times are often given in frames of a sixtieth of a second, so the steps can
 * be counted exactly. The later tests change the list from outside or from within callbacks, where
 * the order of the records matters.
 */
#include "framework/anim/anim_system.h"

#include <gmock/gmock.h>

#include "engine/scene/clock.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using Key = AnimParamType;

constexpr InterpType kLinear = InterpType::Linear;
constexpr float kFrame = 1.0f / 60;

ControlPoints Points(std::vector<Vector3> points) {
    return std::make_shared<std::vector<Vector3>>(std::move(points));
}

// The fixture is itself an Object so that callbacks can be bound to it as their target and write
// to its members.
class Anim : public testing::Test, public Object {
public:
    // A value from 0 to 1 that is noted in `values`.
    AnimSystem::Record Count(float time, const AnimCallBack& then, float delay = 0,
                             RepeatType repeat = RepeatType::Once, int passes = -1) {
        // Linear and in scaled time, from 0 to 1. The value noted is therefore the share of the
        // time that has passed, and a time of two frames gives 0.5 and 1.
        return AnimSystem::CustomMethodToFloat(
            {this, [](Anim& self, float value) { self.values.push_back(value); }}, 0, 1, time,
            delay, kLinear, false, repeat, passes, then);
    }
    AnimCallBack Say(std::string word) {
        // The word is captured by value because the callback outlives this call. Words are
        // appended, so the text shows the order and number of the calls.
        return {this, [word](Anim& self, const Args&) { self.said += word; }};
    }
    template <class T>
    T& Child(Color color) {
        T& component = SceneObject::Create("Child", &thing).AddComponent<T>();
        component.color = color;
        return component;
    }
    // Counts records that are still waiting for their delay as well.
    static std::size_t running() { return AnimSystem::GetInstance().animList().size(); }
    // Compares in order and needs equal lengths, so a missing or extra step fails too.
    static auto Are(std::vector<float> expected) { return Pointwise(FloatNear(1e-4f), expected); }

    LogSpy log;
    SceneObject& thing = SceneObject::Create("Thing");
    // Is set from the object above, so it has to be declared after it.
    Transform& place = thing.transform();
    std::vector<float> values;
    std::string said;
};

TEST(InterpTypes, FollowTheirFormulas) {
    // At a quarter and at three quarters of the time, in the order of the enumeration.
    // clang-format off
    const Vector2 shares[] = {
        {0.25f, 0.75f}, {0.25f, 0.75f},
        {-0.06414f, 0.18259f}, {0.81741f, 1.06414f}, {-0.09968f, 1.09968f}, {0.54385f, 0.45615f},
        {0.0625f, 0.5625f}, {0.4375f, 0.9375f}, {0.125f, 0.875f},
        {0.01563f, 0.42188f}, {0.57813f, 0.98438f}, {0.0625f, 0.9375f}, {0.4375f, 0.5625f},
        {0.00391f, 0.31641f}, {0.68359f, 0.99609f}, {0.03125f, 0.96875f}, {0.46875f, 0.53125f},
        {0.00098f, 0.2373f}, {0.7627f, 0.99902f}, {0.01563f, 0.98438f}, {0.48438f, 0.51563f},
        {0.07612f, 0.61732f}, {0.38268f, 0.92388f}, {0.14645f, 0.85355f}, {0.35355f, 0.64645f},
        {0.00452f, 0.17578f}, {0.82405f, 0.99547f}, {0.01513f, 0.98487f}, {0.48486f, 0.51513f},
        {0.47266f, 0.97266f}, {0.02734f, 0.52734f}, {0.11719f, 0.88281f}, {0.38281f, 0.61719f},
    };
    // clang-format on
    for (int i = 0; i < 33; ++i) {
        // The row number is the value of the enumeration, so the table has to keep that order.
        const auto curve = static_cast<InterpType>(i);
        SCOPED_TRACE(EnumName(curve));
        EXPECT_NEAR(Interpolate(curve, 2, 4, 0), 2, 1e-6);
        // From 2 to 4 the share is doubled and added to the start: 0.0625 gives 2.125. Shares
        // below 0 or above 1 belong to curves that overshoot.
        EXPECT_NEAR(Interpolate(curve, 2, 4, 0.25f), 2 + 2 * shares[i].x, 1e-4);
        EXPECT_NEAR(Interpolate(curve, 2, 4, 0.75f), 2 + 2 * shares[i].y, 1e-4);
    }
    EXPECT_EQ(Interpolate(InterpType::OutExpo, 7.7f, 0.1f, 1), 0.1f);
    // This curve does not quite reach its end by formula. A record has to set the end value
    // itself, which the test without duration checks with the same curve.
    EXPECT_FLOAT_EQ(Interpolate(InterpType::InExpo, 0, 1, 1), 0.999f);
    // Numbers just outside the enumeration, here and below, give 0 and not the start value.
    EXPECT_EQ(Interpolate(static_cast<InterpType>(33), 2, 4, 0.5f), 0);
    EXPECT_EQ(Interpolate(static_cast<InterpType>(-1), 2, 4, 0.5f), 0);
}

TEST_F(Anim, DelaysAndRepeats) {
    const struct {
        float delay;
        RepeatType repeat;
        int passes;
        std::vector<float> values;
        std::string said;
        std::size_t running;
    } cases[] = {
        {0, RepeatType::Once, 3, {0.5f, 1}, "x", 0},
        {1.5f * kFrame, RepeatType::Once, -1, {0, 0, 0.5f, 1}, "x", 0},
        {0, RepeatType::Loop, 3, {0.5f, 1, 0.5f, 1, 0.5f, 1}, "xxx", 0},
        {0, RepeatType::PingPang, -1, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}, "xxxx", 1},
    };
    // The records of all cases share one list. The endless case must come last, because its record
    // keeps running and would add to the values of any case after it.
    for (const auto& expected : cases) {
        values.clear();
        said.clear();
        // Once ignores the 3 passes. A delay of 1.5 frames notes 0 twice and then 0.5 and 1, so
        // the half frame left over is not credited. Going back and forth, each direction is a pass
        // with its own callback: four in eight frames.
        Count(2 * kFrame, Say("x"), expected.delay, expected.repeat, expected.passes);
        RunFrames(8);
        EXPECT_THAT(values, Are(expected.values));
        EXPECT_EQ(said, expected.said);
        EXPECT_EQ(running(), expected.running);
    }
}

TEST_F(Anim, NoDurationEndsAtOnceOnTheEndValue) {
    // An empty start means the current value. The exact end is required although this curve stops
    // short of it by formula.
    AnimSystem::Scale(thing, std::nullopt, {2, 3, 4}, 0, InterpType::InExpo);
    AnimSystem::BezierMove(thing, {5, 6, 7}, Points({{9, 9, 9}}), 0);
    RunFrames();
    EXPECT_EQ(place.localScale, (Vector3{2, 3, 4}));
    EXPECT_EQ(place.position(), (Vector3{5, 6, 7}));
    EXPECT_EQ(running(), 0u);
}

TEST_F(Anim, OnlyUnscaledRecordsRunInAPause) {
    clock::SetTimeScale(0);
    // This one follows the stopped game clock and never leaves its start.
    AnimSystem::Move(thing, std::nullopt, kUp, 0, 1);
    AnimSystem::Scale(thing, std::nullopt, {3, 3, 3}, 1, kLinear, true);
    RunSeconds(0.5);
    EXPECT_THAT(place.position(), IsNear({}));
    // Half of the way from 1 to 3, since the unscaled record goes on during the pause.
    EXPECT_THAT(place.localScale, IsNear({2, 2, 2}));
}

TEST_F(Anim, MovesAndTurnsLocallyOrInTheWorld) {
    place.SetPosition({10, 0, 0});
    place.SetEuler({0, 0, 90});
    Transform& local = SceneObject::Create("Local", &thing).transform();
    Transform& world = SceneObject::Create("World", &thing).transform();
    Transform& target = SceneObject::Create("Target").transform();
    // The move's time is its fifth argument, but the rotation below takes its time as the fourth.
    AnimSystem::Move(local.object(), std::nullopt, {2, 0, 0}, 0, 1);
    AnimSystem::Rotate(local.object(), std::nullopt, {0, 0, 40}, 1);
    // The target overrides the fixed end given here, which is the origin. It is placed only after
    // the call, so its position must be read while the record runs.
    AnimSystem::Move(world.object(), std::nullopt, {}, 0, 1, false, kLinear, false,
                     RepeatType::Once, -1, &target);
    AnimSystem::Rotate(world.object(), std::nullopt, {0, 0, 40}, 1, 0, false);
    target.SetPosition({20, 0, 0});
    RunSeconds(0.5);
    // Halfway the local position is (1, 0, 0), which the parent, turned by 90 degrees, maps to one
    // unit up. The local turn of 20 adds to those 90 degrees.
    EXPECT_THAT(local.position(), IsNear({10, 1, 0}));
    EXPECT_THAT(local.euler(), IsNear({0, 0, 110}));
    EXPECT_THAT(world.position(), IsNear({15, 0, 0}));
    // In the world the turn goes from the inherited 90 to 40, so halfway it is 65.
    EXPECT_THAT(world.euler(), IsNear({0, 0, 65}));
    target.SetPosition({0, 8, 0});
    RunSeconds(0.5);
    // The target moved again in flight, and the record ends where it is now.
    EXPECT_THAT(world.position(), IsNear({0, 8, 0}));
}

TEST_F(Anim, BezierPathsIgnoreTheEasingAndStayInTheirPlane) {
    Transform& cubic = SceneObject::Create("Cubic").transform();
    const ControlPoints points = Points({{0, 8, 5}, {8, 8, 5}});
    AnimSystem::BezierMove(thing, {8, 0, 0}, Points({{4, 8, 5}}), 1, InterpType::InQuint);
    AnimSystem::BezierMove(cubic.object(), Vector3{}, {8, 0, 0}, points, 1, kLinear, true,
                           PathType::Bezier3);
    RunSeconds(0.25);
    // At a quarter of the time x = 2 * 0.75 * 0.25 * 4 + 0.0625 * 8 = 2 and y = 0.375 * 8 = 3. Had
    // the easing been applied, the object would hardly have moved.
    EXPECT_THAT(place.position(), IsNear({2, 3, 0}));
    // With two control points, y = (3 * 0.5625 * 0.25 + 3 * 0.75 * 0.0625) * 8 = 4.5.
    EXPECT_THAT(cubic.position(), IsNear({1.25f, 4.5f, 0}));
    // The points are shared with the caller, and the record flattens their depth in that same
    // list.
    EXPECT_EQ(points->at(1).z, 0);

    const auto one = AnimSystem::BezierMove(thing, Vector3{}, {80, 0, 9}, 1, {1, 2});
    // Without given points one is made up near the middle of the way, hence the wide tolerance.
    EXPECT_THAT(one->m_v3Contral->at(0), IsNear({40, 0, 4.5f}, 1));
    const auto two = AnimSystem::BezierMove(thing, {80, 0, 9}, 1, RepeatType::Loop, {0, 2}, kLinear,
                                            0, true, PathType::Bezier3);
    // For the cubic path the first point lies at the start, here the object's current position,
    // and the second near the end.
    EXPECT_THAT(two->m_v3Contral->at(0), IsNear(place.position()));
    EXPECT_THAT(two->m_v3Contral->at(1), IsNear({80, 0, 9}, 2));
    RunSeconds(1);
    EXPECT_EQ(running(), 0u);
}

TEST_F(Anim, WhatCannotRunIsDroppedWithoutItsCallback) {
    AnimSystem::BezierMove(thing, kUp, ControlPoints(), 0, kLinear, RepeatType::Once, true,
                           PathType::Bezier2, Say("no points"));
    AnimSystem::BezierMove(thing, kUp, Points({kUp}), 0, kLinear, RepeatType::Once, true,
                           PathType::Bezier3, Say("one point"));
    // A single number in the last list is not enough to make control points from, so this is
    // refused as well.
    AnimSystem::BezierMove(thing, kUp, 0, RepeatType::Once, {1});
    SceneObject& doomed = SceneObject::Create("Doomed");
    AnimSystem::Blink(doomed, 1, 0, 0, false, RepeatType::Loop, -1, Say("gone"));
    AnimSystem::CustomMethodToFloat({&doomed, [](SceneObject&, float) {}}, 0, 1, 9);
    // One record animates this object and the other has it as the target of its method. Losing it
    // ends both quietly, without a callback or a logged problem.
    DestroyNow(doomed);
    RunFrames();
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(said, "");
    EXPECT_THAT(place.position(), IsNear({}));
    EXPECT_THAT(log.problems(), ElementsAre("bezierInit(): v3Contral && floatContral == null",
                                            HasSubstr("too few"), HasSubstr("too few")));
}

TEST_F(Anim, UiFadesSpareMasksAndOnlyTheyReachInactiveGraphics) {
    auto& doomed = Child<Image>(colors::kBlack);
    auto& mask = Child<Image>(colors::kGrey);
    auto& hidden = Child<Image>(colors::kGrey);
    auto& text = Child<Text>(colors::kRed.WithAlpha(0.2f));
    mask.object().AddComponent<Mask>();
    hidden.object().SetActive(false);

    AnimSystem::VornAlpha(thing, std::nullopt, 0, 1);
    // Without a start value the fade begins at full opacity, not at the text's 0.2, and applies it
    // within the call.
    EXPECT_EQ(text.color, colors::kRed);
    // A graphic destroyed during the fade must be passed over without a logged problem.
    DestroyNow(doomed.object());
    RunSeconds(1);
    EXPECT_EQ(text.color, colors::kRed.WithAlpha(0));
    // The fade reaches the hidden image, whereas the colour change below leaves it untouched.
    EXPECT_EQ(hidden.color, colors::kGrey.WithAlpha(0));

    AnimSystem::VornColor(thing, std::nullopt, colors::kBlack, 2 * kFrame, 0, kLinear, true, false,
                          RepeatType::PingPang, 2);
    // For colours an empty start means white, and it is again applied at once.
    EXPECT_EQ(text.color, colors::kWhite);
    RunFrames(4);
    EXPECT_EQ(text.color, colors::kBlack);
    EXPECT_EQ(hidden.color, colors::kGrey.WithAlpha(0));
    // Neither the fade nor the colour change may touch a graphic that serves as a mask.
    EXPECT_EQ(mask.color, colors::kGrey);
    EXPECT_THAT(log.problems(), IsEmpty());
}

TEST_F(Anim, ColoursSpritesAndFadesTextMeshesToo) {
    auto& own = thing.AddComponent<SpriteRenderer>();
    auto& sprite = Child<SpriteRenderer>(colors::kGrey);
    auto& label = Child<TextMesh>(colors::kYellow);
    // The last argument keeps the change to the object itself, so the children still have their
    // own colours afterwards.
    AnimSystem::ColorTo(thing, colors::kBlack, colors::kRed, 1, 0, kLinear, false);
    EXPECT_EQ(own.color, colors::kBlack);
    RunSeconds(1);
    AnimSystem::AlphaTo(thing, 0, 0.5f, 1);
    EXPECT_EQ(label.color.a, 0);
    RunSeconds(1);
    // A fade writes only the alpha: the red from the record before stays, and each child keeps its
    // own colour.
    EXPECT_EQ(own.color, colors::kRed.WithAlpha(0.5f));
    EXPECT_EQ(sprite.color, colors::kGrey.WithAlpha(0.5f));
    EXPECT_EQ(label.color, colors::kYellow.WithAlpha(0.5f));
}

TEST_F(Anim, RectanglesNeedARectTransform) {
    // Without the component a move throws, while a change of size logs a problem and leaves no
    // exception.
    EXPECT_THROW(AnimSystem::VornMove(thing, std::nullopt, kUp), NoneError);
    AnimSystem::VornSizeDelta(thing, Vector2{}, {1, 1}, 0);
    RunFrames();
    EXPECT_THAT(log.problems(),
                ElementsAre("Thing缺少RectTransform组件，不能进行sizeDelta变换！！"));

    auto& rect = thing.AddComponent<RectTransform>();
    rect.size = {10, 10};
    place.offset = {2, 2, 9};
    AnimSystem::VornMove(thing, std::nullopt, {4, 6, 2}, 1);
    AnimSystem::VornSizeDelta(thing, std::nullopt, {20, 30}, 1);
    RunSeconds(0.5);
    // The depth starts from 0 and not from the current 9: halfway to 2 it is 1.
    EXPECT_THAT(place.offset, IsNear({3, 4, 1}));
    EXPECT_THAT(Vector3::From(rect.size), IsNear({15, 20, 0}));
}

TEST_F(Anim, HandsOnVectors) {
    // One generic function serves all three vector types, since each has a y. The ranges follow
    // one another, so the values also show that the records run in the order of their creation.
    const auto note = [](Anim& self, auto vector) { self.values.push_back(vector.y); };
    AnimSystem::CustomMethodToVector2({this, note}, {0, 2}, {0, 4}, 2 * kFrame);
    AnimSystem::CustomMethodToVector3({this, note}, {0, 4, 0}, {0, 6, 0}, 2 * kFrame);
    AnimSystem::CustomMethodToVector4({this, note}, {0, 6, 0, 0}, {0, 8, 0, 0}, 2 * kFrame);
    RunFrames();
    EXPECT_THAT(values, Are({3, 5, 7}));
}

TEST_F(Anim, BlinksFromItsSecondStep) {
    AnimSystem::Blink(thing, 1.5f * kFrame, 1);
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames();
        said += thing.activeSelf() ? '+' : '-';
    }
    // Flips fall on frames 2, 5 and 8. An interval of 1.5 frames is used up after two, and the
    // flip comes in the step after that.
    EXPECT_EQ(said, "+---+++-");
}

TEST_F(Anim, StopsFinishesAndClears) {
    const auto blink = [&](const char* word) {
        AnimSystem::Blink(thing, 9, 9, 0, false, RepeatType::Once, -1, Say(word));
    };
    const auto delayed = Count(1, Say("finished "), 5, RepeatType::Loop);
    const auto stopped = Count(1, Say("stopped "));
    Count(1, Say("cleared"));
    blink("silent ");
    // Stops without calling back, so "silent" must never appear. With true, the two records
    // started next do call back.
    AnimSystem::StopAnim(thing);
    blink("a ");
    blink("b ");
    AnimSystem::StopAnim(thing, true);
    // The counting records have the fixture as their target, so stopping those of the object
    // leaves them alone.
    EXPECT_EQ(running(), 3u);
    // Finishing skips the remaining delay and the repeats, hands on the end value and calls back
    // once.
    AnimSystem::FinishAnim(delayed);
    AnimSystem::StopAnim(stopped, true);
    AnimSystem::ClearAllAnim(true);
    RunSeconds(2);
    EXPECT_EQ(said, "a b finished stopped cleared");
    // Only the finished record gives a value. The stopped and cleared ones call back without one.
    EXPECT_THAT(values, ElementsAre(1));
}

TEST_F(Anim, ACallbackMayThrowStopItselfOrStartAnotherAndNoRecordMissesItsStep) {
    // Joined callbacks run in order, so the letter is noted before the error is thrown. The error
    // is logged and must not keep the next records from their step.
    Count(0, Say("a") + AnimCallBack([](const Args&) { throw Error("broken"); }));
    Count(0, Say("b") + AnimCallBack([](const Args&) {
                 // Index 1 is this very record, which requires the first one to be still in the
                 // list while the frame is running. Its callback must not be repeated by the stop,
                 // although it is asked for.
                 AnimSystem::StopAnim(AnimSystem::GetInstance().animList().at(1), true);
             }),
          0, RepeatType::Loop);
    Count(0, Say("c") +
                 AnimCallBack(this, [](Anim& self, const Args&) { self.Count(0, self.Say("d")); }));
    RunFrames();
    EXPECT_EQ(said, "abcd");
    // The record started by the third callback has already run in the same frame, and the endless
    // loop is gone because it stopped itself.
    EXPECT_EQ(running(), 0u);
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Anim, AnEndlessChainOfShortRecordsLetsTheFrameEnd) {
    AnimCallBack again;
    // Captures itself by reference, so the variable must outlive the records that call it.
    again = {this, [&again](Anim& self, const Args&) { self.Count(kFrame / 2, again); }};
    Count(kFrame / 2, again);
    RunFrames();
    const std::size_t afterOneFrame = values.size();
    RunFrames();
    // Each record fits into half a frame and starts the next as it ends. A frame must break off
    // this chain, and the following frame carries it on.
    EXPECT_GT(values.size(), afterOneFrame);
    EXPECT_EQ(running(), 1u);
}

TEST_F(Anim, StartsFromKeysAndValues) {
    const AnimCallBack echo(this,
                            [](Anim& self, const Args& args) { self.said = args.at(0).text(); });
    // The delay of 9 set here must be gone after the next SetData, or the record could not be done
    // after one second.
    AnimSystem::AnimParamHash hash({Key::DelayTime, 9.0f});
    const auto record = AnimSystem::ValueTo(
        hash.SetData({Key::GameObj, Ref<SceneObject>(thing), Key::AnimType, AnimType::LocalScale,
                      Key::ToV3, kUp, Key::Time, 1.0f, Key::CallBack, echo, Key::CallBackParams,
                      Args{"done"}, Key::V3Control, nullptr}));
    // Logs the fields that differ from those of a fresh record, so the list below contains no
    // delay.
    record->ShowDebug();
    EXPECT_THAT(
        log.messages(LogType::Log),
        ElementsAre(
            HasSubstr("m_animGameObejct"),
            R"( m_animType is not equal ! this value : "LocalScale" data Value :"LocalPosition")",
            HasSubstr("m_totalTime"), HasSubstr("m_toV3"), HasSubstr("m_parameter"),
            HasSubstr("m_callBack"), HasSubstr("m_transform")));
    RunSeconds(1);
    EXPECT_EQ(place.localScale, kUp);
    EXPECT_EQ(said, "done");

    // A key without a value, a text in place of a key, a whole number where a float is needed and
    // a missing object each give their own error.
    EXPECT_THROW(hash.SetData({Key::Time}), RangeError);
    EXPECT_THROW(hash.SetData({"Time", 1.0f}), CastError);
    EXPECT_THROW(AnimSystem::ValueTo(hash.SetData({Key::Time, 1})), CastError);
    EXPECT_THROW(AnimSystem::ValueTo(hash.SetData({Key::Time, 1.0f})), NoneError);
    // The failed calls must not leave a half-made record in the list.
    EXPECT_EQ(running(), 0u);
}

}  // namespace
}  // namespace tamberlode
