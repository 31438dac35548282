/*
 * Drives the scrolling list, toggle, slider, input field and event trigger with simulated touches,
 * wheel steps and typing, then checks boxes on the screen and what the callbacks noted. Scenes
 * come from template text and objects are looked up by name. The screen starts at 540 by 960, so a
 * centred control has its middle at (270, 480), and the touch points below depend on that. Every
 * touch change costs a frame, so the number of steps in a slide also sets its speed.
 */
#include "engine/services/memory.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_bench.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;

// Twenty rows of 100 in a view of 400, which lies from y = 280 to 680.
class List : public testing::Test {
protected:
    void SetUp() override {
        BuildScreen(R"(
            {'name': 'View', 'components': {'RectTransform': {'size': [300, 400]}, 'ScrollView': {}},
             'children': [
                {'name': 'Rows', 'components': {'RectTransform': {'anchors': 'Fill'}, 'ListLayout': {}}}]})");
        // Rows are named "0" to "19" so that a test can find one by its number. The index is
        // captured by value, while the click record belongs to the fixture and is captured by
        // reference.
        for (int i = 0; i < 20; ++i) {
            SceneObject& row = SceneObject::Create(ToText(i), &Named("Rows"));
            row.AddComponent<RectTransform>().size = {300, 100};
            row.AddComponent<Button>().onClick += [&clicks = clicked, i] { clicks.push_back(i); };
        }
    }

    // The content moves up as the list scrolls: with its top at 80 the result is 200. It is
    // negative while the content is pulled below the top of the view.
    static float Scrolled() { return 280 - BoxOf("Rows").y; }

    std::vector<int> clicked;
    Finger finger;
};

TEST_F(List, ADragScrollsAndIsNoClickWhileAShakyTapIs) {
    finger.Down({270, 630});
    // About 7 pixels is too little for a drag, so row 3, at (630 - 280) / 100, still gets its
    // click.
    finger.Move({274, 624});
    finger.Up();
    EXPECT_EQ(Scrolled(), 0);

    finger.Down({270, 630});
    // Eleven steps of 20. The first one is used up in telling a drag from a tap, which leaves 200
    // of the 220.
    finger.Slide({0, -220}, 11);
    // Holding still lets the speed die away. Lifted at once, the finger would send the list flying
    // past 200.
    RunFrames(20);
    finger.Up();
    RunFrames(20);
    EXPECT_NEAR(Scrolled(), 200, 1);

    // The point is 50 below the top of the view and the list has scrolled 200, so content position
    // 250 is hit, which is row 2. The middle of row 1 now lies at 230, above the view's top at
    // 280.
    TapAt({270, 330});
    TapOn("1");  // out of sight
    EXPECT_THAT(clicked, ElementsAre(3, 2));
}

TEST_F(List, AFlingFliesOnUntilItIsCaughtOrSlowsDown) {
    const auto fling = [&] {
        finger.Down({270, 630});
        finger.Slide({0, -150}, 6);
        finger.Up();
    };
    fling();
    const float lifted = Scrolled();
    RunFrames(5);
    // The tap lands while the list is still flying, so it stops the list and must not click the
    // row under it.
    TapAt({270, 480});
    const float caught = Scrolled();
    EXPECT_GT(caught, lifted + 50);
    RunFrames(30);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_THAT(clicked, testing::IsEmpty());

    fling();
    RunSeconds(3);
    // The distance covers the drag as well as the flight that follows it.
    EXPECT_THAT(Scrolled() - caught, testing::AllOf(testing::Gt(400), testing::Lt(900)));
    TapAt({270, 480});
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(List, ItSpringsBackFromPastAnEndAndFollowsAContentThatShrinks) {
    finger.Down({270, 300});
    finger.Slide({0, 200}, 10);
    // The finger pulls 200 down but the list yields less than 150, because it resists beyond its
    // end.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    finger.Up();
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);

    // Far more than the list can scroll. It stops at 20 * 100 - 400 = 1600.
    input::FeedWheel(-100);
    RunFrames();
    EXPECT_EQ(Scrolled(), 1600);
    DestroyNow(Named("19"));
    // No frame runs after the removal, so the new limit of 1500 has to apply as soon as the
    // position is read.
    EXPECT_EQ(Scrolled(), 1500);
    input::FeedWheel(1);
    RunFrames();
    // One wheel step is worth 60.
    EXPECT_EQ(Scrolled(), 1440);
}

TEST_F(List, SidewaysItFollowsTheFingerOnAnyScreen) {
    screen::Resize(1080, 1920);
    The<ScrollView>("View").axis = The<ListLayout>("Rows").axis = Axis::Horizontal;
    EXPECT_EQ(BoxOf("0").x, BoxOf("View").x);
    finger.Down({800, 960});
    // At this size the layout is doubled and the view spans x = 240 to 840. Ten of the eleven
    // steps of 30 count, and they count in device pixels.
    finger.Slide({-330, 0}, 11);
    EXPECT_NEAR(BoxOf("0").x, BoxOf("View").x - 300, 0.1);
}

TEST_F(List, NeitherAHeldFingerNorADragAllocates) {
    finger.Down({270, 630});
    finger.Move({270, 629});
    for (const float step : {0.0f, -20.0f}) {
        // One frame outside the count, so that the change to holding or dragging may still
        // allocate. Only the five frames after it must not.
        finger.Slide({0, step}, 1);
        const std::uint64_t before = memory::allocationCount();
        finger.Slide({0, step * 5}, 5);
        EXPECT_EQ(memory::allocationCount(), before);
    }
}

TEST(Controls, AToggleFlipsAndIsSelectedOnceUntilAPressElsewhere) {
    struct Counting : Toggle {
        // Counts selections apart from value changes, since a second tap flips the toggle without
        // selecting it again.
        void OnSelect(const PointerEvent&) override { ++selections; }
        int selections = 0;
    };
    BuildScreen(R"({'name': 'Box', 'components': {'RectTransform': {'size': [60, 60]}},
                    'children': [{'name': 'Tick'}]})");
    auto& toggle = Named("Box").AddComponent<Counting>();
    toggle.checkMark = Named("Tick");
    std::vector<bool> changes;
    toggle.onValueChanged += [&](bool on) { changes.push_back(on); };

    TapOn("Box");
    // Finding by name reaches active objects only, so this shows whether the check mark is
    // switched on.
    EXPECT_TRUE(scene::Find("Tick"));
    TapOn("Box");
    EXPECT_FALSE(scene::Find("Tick"));
    EXPECT_EQ(toggle.selections, 1);
    // A press on empty screen takes the selection away, which lets the next tap select the box
    // once more.
    TapAt({5, 5});
    TapOn("Box");
    EXPECT_EQ(toggle.selections, 2);
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST(Controls, ASliderFollowsThePointerWithinItsLimits) {
    BuildScreen(R"(
        {'name': 'Track', 'components': {'RectTransform': {'size': [200, 40]},
            'Slider': {'minValue': 10, 'maxValue': 20, 'fill': 'Fill', 'handle': 'Knob'}},
         'children': [
            {'name': 'Fill', 'components': {'RectTransform': {'anchors': 'Fill'}}},
            {'name': 'Knob', 'components': {'RectTransform': {'size': [20, 20]}}}]})");
    std::vector<float> values;
    The<Slider>("Track").onValueChanged += [&](float value) { values.push_back(value); };
    Finger finger;
    // The track spans x = 170 to 370, so 220 is a quarter of the way: 10 + 0.25 * 10 = 12.5, with
    // a fill 50 wide.
    finger.Down({220, 480});
    EXPECT_THAT(BoxOf("Fill"), IsBox({170, 460, 50, 40}));
    finger.Move({500, 100});
    // Already past the right end, so the value stays 20 and no second change is reported.
    finger.Move({530, 100});
    finger.Up();
    EXPECT_THAT(values, ElementsAre(12.5f, 20));

    The<Slider>("Track").value = -3;
    RunFrames();
    // A value set from code is held to the limits too: -3 puts the knob at the left end of the
    // track.
    EXPECT_EQ(MiddleOf("Knob").x, 170);
}

TEST(Controls, AnInputFieldTakesTypingOnlyWhileItIsBeingEdited) {
    BuildScreen(R"(
        {'name': 'Field', 'components': {'RectTransform': {'size': [200, 60]}, 'Text': {},
                                         'InputField': {'label': '.', 'placeholder': 'Hint'}},
         'children': [{'name': 'Hint'}]})");
    std::vector<std::string> results;
    The<InputField>("Field").onEndEdit += [&](const std::string& text) { results.push_back(text); };
    const auto type = [](const char* text) { input::FeedText(text), RunFrames(); };

    type("no");
    EXPECT_TRUE(scene::Find("Hint"));
    TapOn("Field");
    // Nothing has been typed yet, so this must leave the empty text as it is.
    PressKey(Key::Backspace);
    type("a龙虎");
    PressKey(Key::Backspace);
    // Backspace takes off a whole character, not one byte of it. The bar at the end is the caret,
    // which shows only during editing.
    EXPECT_EQ(The<Text>("Field").text, "a龙|");
    EXPECT_FALSE(scene::Find("Hint"));
    PressKey(Key::Return);
    type("no");
    TapOn("Field");
    type("b");
    // A press elsewhere ends the editing just as Return does, and reports the text once.
    TapAt({5, 5});
    type("no");
    EXPECT_THAT(results, ElementsAre("a龙", "a龙b"));
    EXPECT_EQ(The<Text>("Field").text, "a龙b");
}

TEST(Controls, ATriggerHearsEveryGestureToItsEnd) {
    BuildScreen("{'name': 'Pad', 'components': {'EventTrigger': {}}}");
    std::string heard;
    for (int type = 0; type < 6; ++type) {
        // Each event type adds its own sign, so the string shows both which events came and in
        // what order.
        const auto note = [&heard, type](const PointerEvent&) { heard += "duc[-]"[type]; };
        The<EventTrigger>("Pad").entries.push_back({static_cast<EventTriggerType>(type), note});
    }
    TapOn("Pad");
    EXPECT_EQ(std::exchange(heard, ""), "duc");

    Finger finger;
    finger.Down({100, 100});
    finger.Slide({60, 0}, 2);
    RunFrames(2);
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    // Switching the event system off in the middle of a drag must still deliver the end of it. The
    // moves after that add nothing.
    EventSystem::current()->SetEnabled(false);
    finger.Slide({60, 0}, 2);
    // The release is heard as the drag begins and no click follows. Two moving frames give two
    // dashes, and the still frames give none.
    EXPECT_EQ(heard, "du[--]");
}

}  // namespace
}  // namespace tamberlode
