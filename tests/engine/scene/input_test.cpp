/*
 * Feeds raw touch, mouse and key events between frames and checks what each frame then reports.
 * Fed events wait in order and a frame takes up as many as it can show without hiding one, so a
 * press and its release fall into different frames.
 */
#include "engine/scene/input.h"

#include <gmock/gmock.h>

#include "tests/support/frames.h"

namespace tamberlode {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// Runs one frame first, because fed events become visible only when a frame takes them up.
std::vector<TouchPhase> NextPhases() {
    RunFrames();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : input::touches()) phases.push_back(touch.phase);
    return phases;
}

TEST(Input, FingersGoThroughTheirPhasesSideBySide) {
    input::FeedTouch(7, Began, {10, 10});
    input::FeedTouch(3, Began, {50, 50});
    // This finger never began, so its end is ignored.
    input::FeedTouch(9, Ended, {0, 0});
    EXPECT_THAT(NextPhases(), ElementsAre(Began, Began));
    input::FeedTouch(3, Moved, {52, 50});
    input::FeedTouch(3, Moved, {55, 49});
    // Touches are listed in the order they began, not by id: 7 before 3.
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Moved));
    // Both moves fall into one frame and add up: from (50, 50) to (55, 49).
    EXPECT_EQ(input::touches()[1].delta, (Vector2{5, -1}));
    input::FeedTouch(7, Ended, {10, 10});
    EXPECT_THAT(NextPhases(), ElementsAre(Ended, Stationary));
    // Losing the focus cancels the finger still down; it is reported once more and then gone.
    NotifyFocused(false);
    EXPECT_THAT(NextPhases(), ElementsAre(Canceled));
    EXPECT_THAT(NextPhases(), ElementsAre());
}

TEST(Input, TapsFasterThanTheFramesAreAllSeen) {
    for (const TouchPhase phase : {Began, Ended, Began, Ended}) input::FeedTouch(1, phase, {});
    for (const TouchPhase phase : {Began, Ended, Began, Ended}) {
        EXPECT_THAT(NextPhases(), ElementsAre(phase));
    }
}

TEST(Input, AQuickClickIsSeenWhereItHappenedAndAHeldKeyGoesDownOnce) {
    input::FeedKey(Key::Up, true);
    input::FeedMouseMove({5, 5});
    input::FeedMouseButton(MouseButton::Left, true);
    input::FeedMouseButton(MouseButton::Left, false);
    // A repeated press of a held key is not a new press, so WentDown is false in the second frame.
    input::FeedKey(Key::Up, true);
    input::FeedMouseMove({300, 300});
    RunFrames();
    EXPECT_TRUE(input::WentDown(MouseButton::Left) && input::WentDown(Key::Up));
    RunFrames();
    EXPECT_TRUE(input::WentUp(MouseButton::Left) && input::IsHeld(Key::Up));
    EXPECT_FALSE(input::WentDown(Key::Up));
    // The move to (300, 300) was fed after the release and waits behind it, so the release is seen
    // where the click happened.
    EXPECT_EQ(input::mousePosition(), (Vector2{5, 5}));
    RunFrames();
    EXPECT_EQ(input::mousePosition(), (Vector2{300, 300}));
}

}  // namespace
}  // namespace tamberlode
