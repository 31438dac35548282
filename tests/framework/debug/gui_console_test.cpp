/*
 * Drives the on-screen developer console as a player would, with touches and taps, and judges it
 * by its state and by the colours found in a photograph of the screen. The fixture starts the
 * sample application in its developing setup, and its helpers run a few frames after input or
 * before taking a picture so that the interface can react and be drawn. Tap positions are screen
 * coordinates, so a change of layout means changing them here.
 */
#include "framework/debug/gui_console.h"

#include <gmock/gmock.h>

#include "framework/debug/gui_util.h"
#include "framework/debug/log_output.h"
#include "framework/debug/memory_detector.h"
#include "framework/debug/system_info_tool.h"
#include "tests/framework/sample_app/sample_player.h"
#include "tests/support/frames.h"
#include "tests/support/pictures.h"

namespace tamberlode {
namespace {

using namespace testing;

class Console : public Test {
protected:
    // Covers the fingers from the first up to but not including the last. Fingers stand 30 apart
    // so that each has a place of its own.
    void MoveFingers(int from, int to, TouchPhase phase) {
        for (int finger = from; finger < to; ++finger)
            player.Touch(finger, phase, {20.0f + 30 * finger, 500});
        RunFrames(3);
    }

    static Rect BoundsOnScreen(Color color) {
        RunFrames(3);
        return BoundsOf(Photograph(), color);
    }

    SamplePlayer player{Developing()};
};

TEST_F(Console, SixFingersToggleItOnceUntilAllAreLifted) {
    MoveFingers(0, 5, TouchPhase::Began);
    EXPECT_FALSE(GUIConsole::showGUI);
    MoveFingers(5, 6, TouchPhase::Began);
    EXPECT_TRUE(GUIConsole::showGUI);

    // Two fingers stay down while four are lifted and put back. Six are touching again, but the
    // console may not toggle until every finger has left the screen.
    MoveFingers(2, 6, TouchPhase::Ended);
    MoveFingers(2, 6, TouchPhase::Began);
    EXPECT_TRUE(GUIConsole::showGUI);

    MoveFingers(0, 6, TouchPhase::Ended);
    MoveFingers(0, 6, TouchPhase::Began);
    EXPECT_FALSE(GUIConsole::showGUI);
}

TEST_F(Console, FollowsTheNewestOfItsThousandEntriesAndAnswersItsButtons) {
    constexpr Vector2 kClear{400, 835}, kCollapse{400, 883}, kBottom{400, 931};
    GUIConsole::showGUI = true;
    for (int i = 0; i < 1200; ++i) log::Info("again");
    log::Warning("EEEEEEEE");
    // Of the 1201 entries written only the newest 1000 are kept, and the yellow warning, being the
    // last, must be among them and in view.
    EXPECT_THAT(GUIConsole::entries, SizeIs(1000));
    const Rect newest = BoundsOnScreen(colors::kYellow);
    EXPECT_GT(newest.x, 270);
    EXPECT_GT(newest.y, 650);

    player.Tap(kBottom);
    // The button has moved the view away from the newest entries, so no yellow is left on the
    // screen.
    EXPECT_EQ(BoundsOnScreen(colors::kYellow).width, 0);
    player.Tap(kCollapse);
    // Collapsing folds the repeated "again" entries together, which brings the warning up near the
    // top.
    EXPECT_THAT(BoundsOnScreen(colors::kYellow).y, AllOf(Gt(20), Lt(130)));
    player.Tap(kClear);
    EXPECT_THAT(GUIConsole::entries, IsEmpty());
}

TEST_F(Console, EachTipStaysUntilItsOwnButtonIsPressed) {
    // The tips are 270 by 480 and staggered by 50, each with its button along its foot.
    const auto pressTip = [&](int index) {
        RunFrames(3);
        player.Tap(Vector2{150.0f + 50 * index, 705.0f + 50 * index});
    };
    for (const char* tip : {"first", "second", "third"}) GUIUtil::ShowTips(tip);
    // Closing the middle tip moves "third" up to place 1. From then on the front tip is pressed
    // twice, as the remaining one takes place 0.
    pressTip(1);
    EXPECT_THAT(GUIUtil::tiplist, ElementsAre("first", "third"));
    pressTip(0);
    pressTip(0);
    EXPECT_THAT(GUIUtil::tiplist, IsEmpty());
}

TEST_F(Console, ShowsTheMemoryCountersOnTheLeftWhileItIsOpen) {
    const auto textOnTheLeft = [] {
        RunFrames(3);
        const Bitmap screen = Photograph();
        // Only the left half is copied, so that white text elsewhere in the console cannot widen
        // the measured bounds.
        Bitmap left(screen.width() / 2, screen.height());
        for (int y = 0; y < left.height(); ++y) {
            for (int x = 0; x < left.width(); ++x) left.Set(x, y, screen.Get(x, y));
        }
        return BoundsOf(left, colors::kWhite);
    };
    MemoryDetector detector;
    detector.Init();
    EXPECT_EQ(textOnTheLeft().width, 0);

    GUIConsole::showGUI = true;
    const Rect lines = textOnTheLeft();
    const float line = GUIUtil::FontSize();
    EXPECT_THAT(lines.x, AllOf(Ge(5), Lt(5 + line)));
    EXPECT_GE(lines.y, line);
    EXPECT_THAT(lines.max().y, AllOf(Gt(5 * line), Le(6 * line)));
}

TEST_F(Console, ASafeTextAreaHoldsTheFirstFifteenThousandCharacters) {
    // Being static, the string needs no capture, and the callback holds no reference to a local
    // that ends with this test.
    static std::string shown;
    GUIConsole::onGUICallback += [] {
        std::string text;
        // The inclusive bound makes the text one character longer than the limit. The character
        // takes several bytes, so the size below shows that characters are counted, not bytes.
        for (int i = 0; i <= GUIUtil::maxContent; ++i) text += "金";
        shown = GUIUtil::SafeTextArea(text);
    };
    GUIConsole::showGUI = true;
    RunFrames();
    EXPECT_EQ(shown.size(), std::string("金").size() * GUIUtil::maxContent);
}

TEST_F(Console, TheFrameRateIsFirstKnownAfterHalfASecond) {
    GUIConsole::fpsCounter->Start();
    // After thirty frames the counter still reads 0, and one more completes its first interval.
    // Either 59 or 60 is accepted, as that interval need not be an exact half second.
    RunFrames(30);
    EXPECT_EQ(GUIConsole::fpsCounter->fps, 0);
    RunFrames();
    EXPECT_THAT(GUIConsole::fpsCounter->fps, AnyOf(59, 60));
}

TEST_F(Console, DevelopingOpensTheLogFileAndShowsInTheSystemInformation) {
    EXPECT_THAT(LogOutPutThread::GetLogFileNameList(), SizeIs(1));
    EXPECT_EQ(SystemInfoTool::GetSysInfo("RSModel"), "Developing");
    EXPECT_EQ(SystemInfoTool::GetSysInfo("weather"), "");
    EXPECT_THAT(SystemInfoTool::GetSysInfo("all"),
                AllOf(Contains('\n').Times(14), EndsWith("\nDeveloping\n")));
}

}  // namespace
}  // namespace tamberlode
