/*
 * Checks timers that are driven frame by frame, and the helpers that write durations and dates as
 * text. The fixture starts the timer service, and its Step runs a frame and then calls the update
 * hook on which the timers advance. Callbacks note their argument together with the frame number,
 * so an entry such as once18 says both what fired and when.
 */
#include "framework/services/timer.h"

#include <gmock/gmock.h>

#include "engine/scene/clock.h"
#include "framework/app/application_manager.h"
#include "framework/services/time_convert.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using namespace testing;

std::vector<std::string> calls;

// Writes its argument and the frame.
void Note(const Args& objs) {
    calls.push_back(objs.at(0).text() + ToText(clock::frame()));
}

class Timers : public Test {
protected:
    Timers() { Timer::Init(); }

    static void Step(int frames = 1) {
        while (frames-- > 0) {
            RunFrames();
            ApplicationManager::s_OnApplicationUpdate();
        }
    }

    const LogSpy spy;
};

TEST_F(Timers, FireOnceSoManyTimesOrUntilDestroyed) {
    // A frame lasts 1/60 s, so 0.3 s end at frame 18, 0.5 s at 30 and 0.75 s at 45. A delay of 0
    // still waits for the first step.
    Timer::DelayCallBack(0, &Note, {"now"});
    Timer::DelayCallBack(0.3f, &Note, {"once"});
    Timer::CallBackOfIntervalTimer(0.5f, false, 3, "thrice", &Note, {"thrice"});
    const auto endless = Timer::CallBackOfIntervalTimer(0.75f, &Note, {"endless"});

    Step(140);
    // With true the timer is called one last time on the spot, which gives endless140.
    Timer::DestroyTimer(endless, true);
    Step(100);

    EXPECT_THAT(calls, ElementsAre("now1", "once18", "thrice30", "endless45", "thrice60",
                                   "thrice90", "endless90", "endless135", "endless140"));
    EXPECT_FALSE(Timer::GetIsExistTimer("thrice"));
}

TEST_F(Timers, OnlyUnscaledOnesRunWhileTimeStandsStill) {
    clock::SetTimeScale(0);
    Timer::DelayCallBack(0.1f, &Note, {"scaled"});
    Timer::DelayCallBack(0.1f, true, &Note, {"real"});
    Step(20);
    EXPECT_THAT(calls, ElementsAre("real6"));
}

TEST_F(Timers, ANameStandsForEveryTimerThatHasIt) {
    const auto first = Timer::CallBackOfIntervalTimer(0.1f, false, 2, "twin", &Note, {"a"});
    Timer::CallBackOfIntervalTimer(0.1f, false, "twin", &Note, {"b"});
    EXPECT_EQ(Timer::GetTimer("twin"), first);

    Step(10);
    // Starts both timers afresh at frame 10, so they fire at 16 and not at 12. It also gives the
    // first its two calls back: otherwise the one at 16 would be its last, and the destruction
    // below would not find it.
    Timer::ResetTimer("twin");
    Step(6);
    Timer::DestroyTimer("twin", true);
    Step(10);
    EXPECT_THAT(calls, ElementsAre("a6", "b6", "a16", "b16", "a16", "b16"));

    // Handles that no longer stand for a timer cost an error entry, whereas asking for an unknown
    // name throws.
    Timer::DestroyTimer(first);
    Timer::ResetTimer(Timer::Handle());
    EXPECT_THAT(spy.problems(), ElementsAre("Timer DestroyTimer error: dont exist timer TimerEvent",
                                            "Timer ResetTimer error: dont exist timer "));
    EXPECT_THAT([] { Timer::GetTimer("twin"); },
                ThrowsMessage<Error>("Get Timer  Exception not find ->twin<-"));
}

TEST_F(Timers, CallbacksMayDestroyCreateAndThrowWithoutOthersMissingAStep) {
    Timer::CallBackOfIntervalTimer(0, false, "gone", &Note, {"before"});
    Timer::CallBackOfIntervalTimer(0, false, "gone", [](const Args&) {
        // Ends both timers of this name. The first is called once more, hence the second before1,
        // but the one now running is not entered again.
        Timer::DestroyTimer("gone", true);
        Timer::DelayCallBack(0, &Note, {"new"});
        throw Error("broken");
    });
    Timer::CallBackOfIntervalTimer(0, &Note, {"after"});

    // Although two timers vanish and one throws in the first step, "after" keeps its turn, and the
    // new timer fires in the step that made it.
    Step(2);
    Timer::DestroyAllTimer(true);
    Step();

    EXPECT_THAT(calls, ElementsAre("before1", "before1", "after1", "new1", "after2", "after2"));
    EXPECT_THAT(spy.problems(), ElementsAre("Error: broken"));
}

void Rearm(const Args&) {
    // Shorter than a frame of 1/60 s. If a timer made during a step were credited with the whole
    // frame, each would fire at once and make the next, and the step would not end.
    Timer::AddTimer(0.01f, false, TimerEvent::kOnce, "rearmed", &Rearm);
}

TEST_F(Timers, OneThatRearmsItselfLetsTheFrameEnd) {
    Rearm({});
    Step();
    EXPECT_TRUE(Timer::GetIsExistTimer("rearmed"));
}

TEST_F(Timers, EndWithTheOwnerOfTheirCallback) {
    auto owner = std::make_unique<Object>();
    const TimerCallBack owned(owner.get(), [](Object&, const Args& objs) { Note(objs); });
    Timer::CallBackOfIntervalTimer(0, false, "owned", owned, {"owned"});
    Step();
    // The callback is bound to this object, so its timer goes without another call.
    owner.reset();
    Step();
    EXPECT_THAT(calls, ElementsAre("owned1"));
    EXPECT_FALSE(Timer::GetIsExistTimer("owned"));
}

TEST(TimeConvert, WritesDurationsAndDates) {
    const auto expect = [](auto write, std::map<std::int64_t, std::string> cases) {
        for (const auto& [time, text] : cases) EXPECT_EQ(write(time), text);
    };
    expect(&TimeConvert::MilSecToString,
           {{61500, "1m 1.500s"}, {1050, "  1.050s"}, {120000, "2m"}, {0, " "}});
    // At most two units are written, and days go with hours alone: 3725 s lose their 5 seconds,
    // and 86460 s their one minute.
    expect(&TimeConvert::SecondToString, {{-1, "0s"},
                                          {5, " 5s"},
                                          {59, "59s"},
                                          {65, " 1m  5s"},
                                          {3600, " 1h"},
                                          {3725, " 1h  2m"},
                                          {86400, "1d"},
                                          {86460, "1d"},
                                          {90000, "1d  1h"}});
    expect(&TimeConvert::SecondToString2, {{59, "00:59"}, {3725, "01:02:05"}, {36000, "10:00:00"}});
    // Times are written eight hours ahead of UTC on a twelve-hour clock. So -28801, a second
    // before midnight there, ends in 11:59:59, and five seconds past midnight is 12:00:05.
    expect(&TimeConvert::UNIXTimeToDateTimeString, {{0, "1970/01/01 08:00:00"},
                                                    {-28801, "1969/12/31 11:59:59"},
                                                    {1709136005, "2024/02/29 12:00:05"}});
    expect(&TimeConvert::UNIXTimeToDateString, {{1709135999, "2024-02-28"}});

    const DateTime moment = TimeConvert::UNIXTimeToDateTime(-5) + std::chrono::milliseconds(500);
    // The moment is -4.5 s, and the fraction is cut towards zero; rounding down would give -5.
    EXPECT_EQ(TimeConvert::DateTimeToUNIXTime(moment), -4);
    EXPECT_THROW(TimeConvert::UNIXTimeToDateTime(INT64_MAX), RangeError);
}

}  // namespace
}  // namespace tamberlode
