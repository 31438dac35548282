/*
 * Starts coroutines on a small component and compares the numbers of the frames in which they
 * resume with exact lists. Sleeper supplies the routines, and its Mark appends the current frame
 * to a list that a test reads after running frames by hand. The literal numbers hold because the
 * clock reads 0 when a test starts. Further tests watch how routines end: by a stop, a destroyed
 * object or an exception.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_bundle.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;

class Sleeper : public Component {
public:
    void Mark() { frames.push_back(clock::frame()); }

    template <class Wait>
    Routine Sleep(Wait wait) {
        co_await std::move(wait);
        Mark();
    }

    // Started in frame 0, it marks 0 and 1; 0.1 seconds take six frames, so the next mark is 7.
    // The first EndOfFrame still falls in frame 7, but the second is awaited at that frame's end
    // and comes in 8. A wait of 0 seconds resumes in 9, and the outer routine, which awaits a
    // handle and not the routine itself, goes on in 10.
    Routine EveryWait() {
        Mark();
        co_await NextFrame{};
        Mark();
        co_await Sleep(Seconds{0.1f});
        co_await Sleep(EndOfFrame{});
        co_await Sleep(EndOfFrame{});
        co_await StartRoutine(Sleep(Seconds{0}));
        Mark();
    }

    Routine Fail() {
        co_await NextFrame{};
        throw Error("failed");
    }

    Routine CatchOnce() {
        try {
            co_await Fail();
        } catch (const Error&) {
            Mark();
        }
        co_await Fail();
        Mark();
    }

    Routine HideAndFail() {
        object().SetActive(false);
        throw Error("hidden");
        // Never reached, but it makes the method a coroutine; without it the exception would leave
        // the plain call and not the awaited routine.
        co_return;
    }

    Routine Await(Routine inner) { co_await std::move(inner); }

    // Each level of the nest holds a local whose destructor reads the owner.
    Routine Nest(int depth, std::vector<std::string>* ends) {
        const auto note = [&](void*) { ends->push_back(name() + std::to_string(depth)); };
        // A shared_ptr calls its deleter even for a null pointer, so note runs when this local
        // ends.
        const std::shared_ptr<void> local(nullptr, note);
        if (depth > 0) co_await Nest(depth - 1, ends);
        co_await Seconds{1};
    }

    std::vector<std::int64_t> frames;
};

Sleeper& MakeSleeper() {
    return SceneObject::Create("sleeper").AddComponent<Sleeper>();
}

TEST(Routines, RunToTheirFirstWaitAndResumeInTheRightFrames) {
    Sleeper& sleeper = MakeSleeper();
    const RoutineHandle handle = sleeper.StartRoutine(sleeper.EveryWait());
    EXPECT_FALSE(handle.isDone());
    RunFrames(20);
    EXPECT_THAT(sleeper.frames, ElementsAre(0, 1, 7, 7, 8, 9, 10));
    EXPECT_TRUE(handle.isDone());
}

TEST(Routines, WaitForALoadUntilTheFrameThatFinishesIt) {
    Sleeper& sleeper = MakeSleeper();
    const auto load = AssetBundle::LoadFromFileAsync("/no such folder/bundle");
    sleeper.StartRoutine(sleeper.Sleep(WaitUntilDone(load)));
    RunFrames(3);
    EXPECT_TRUE(load->isDone());
    EXPECT_THAT(sleeper.frames, ElementsAre(1));
}

TEST(Routines, ScaledWaitsFollowTheTimeScaleAndAStallIsClamped) {
    Sleeper& sleeper = MakeSleeper();
    clock::SetTimeScale(0.5f);
    sleeper.StartRoutine(sleeper.Sleep(Seconds{0.1f}));
    sleeper.StartRoutine(sleeper.Sleep(UnscaledSeconds{0.1f}));
    // Twelve frames are 0.2 seconds, which leaves this wait 1.8; the one huge frame must not
    // finish it.
    sleeper.StartRoutine(sleeper.Sleep(UnscaledSeconds{2}));
    RunFrames(12);
    RunFrame(3600);
    EXPECT_THAT(sleeper.frames, ElementsAre(6, 12));
}

TEST(Routines, DeactivatingStopsThemForGoodButDisablingDoesNot) {
    const LogSpy spy;
    Sleeper& sleeper = MakeSleeper();
    sleeper.StartRoutine(sleeper.Sleep(NextFrame{}));
    sleeper.object().SetActive(false);
    // Refused with one logged problem on an inactive object: not even the Mark before its first
    // wait is reached.
    sleeper.StartRoutine(sleeper.EveryWait());
    EXPECT_EQ(spy.problems().size(), 1u);
    sleeper.object().SetActive(true);
    sleeper.StartRoutine(sleeper.Sleep(NextFrame{})).Stop();
    sleeper.StartRoutine(sleeper.Sleep(Seconds{0.05f}));
    sleeper.SetEnabled(false);
    RunFrames(5);
    EXPECT_THAT(sleeper.frames, ElementsAre(3));
}

TEST(Routines, AMethodRunByAnotherOwnerStopsWithItsOwnObject) {
    Sleeper& owner = MakeSleeper();
    Sleeper& subject = MakeSleeper();
    const RoutineHandle handle = owner.StartRoutine(subject.Sleep(Seconds{0.1f}));
    Destroy(subject.object());
    RunFrames();
    EXPECT_TRUE(handle.isDone());
    // Runs past the 0.1 seconds, when a routine still alive would touch the destroyed subject.
    RunSeconds(1);
}

TEST(Routines, AnExceptionPassesOutwardAndEndsInTheLog) {
    const LogSpy spy;
    Sleeper& sleeper = MakeSleeper();
    // The first failure is caught in frame 1; the second, in frame 2, is not, so the last Mark is
    // skipped.
    sleeper.StartRoutine(sleeper.CatchOnce());
    RunFrames(5);
    EXPECT_THAT(sleeper.frames, ElementsAre(1));
    sleeper.StartRoutine(sleeper.Await(sleeper.HideAndFail()));
    EXPECT_THAT(spy.messages(LogType::Exception), ElementsAre("failed", "hidden"));
}

TEST(Routines, TheirLocalsEndInnermostFirstAndBeforeADestroyedOwnerIsFreed) {
    std::vector<std::string> ends;
    Sleeper& sleeper = MakeSleeper();
    sleeper.StartRoutine(sleeper.Nest(1, &ends));
    Destroy(sleeper.object());
    RunFrames();
    EXPECT_THAT(ends, ElementsAre("sleeper0", "sleeper1"));
}

}  // namespace
}  // namespace tamberlode
