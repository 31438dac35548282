/*
 * Checks controls that are drawn by calls repeated in each frame, and how they share input with
 * the ordinary UI beneath them. A component on the screen runs the drawing callback of the test,
 * and a red button across the whole screen shows which touches get past the controls. Clicks from
 * both sides go into one list, so their order can be compared as well. Rectangles are in screen
 * coordinates, even for controls inside a window.
 */
#include "engine/ui/gui.h"

#include "engine/services/memory.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_bench.h"
#include "tests/support/pictures.h"

namespace tamberlode {
namespace {

using colors::kRed;
using testing::ElementsAre;
using testing::IsEmpty;
constexpr Color kGuiGreen{0, 1, 0};

// Hands the GUI pass to a callback that can be exchanged during a test. An empty callback draws
// nothing.
struct Sketch : Component {
    void DrawGui() override { draw(); }
    Callback<void()> draw;
};

// A red button of the game's UI covers the screen, under whatever the test draws.
class Gui : public testing::Test {
protected:
    void SetUp() override {
        AddSystemFonts();
        BuildScreen(
            "{'name': 'Game', 'components': {'Image': {'color': '#ff0000'}, 'Button': {}}}");
        The<Button>("Game").onClick += [&all = clicks] { all.emplace_back("game"); };
        Named("Screen").AddComponent<Sketch>();
    }

    // The callback stays in place after the three frames and runs in all later ones, so whatever
    // it captures by reference must live as long as the test runs frames.
    static void Draw(const Callback<void()>& draw) {
        The<Sketch>("Screen").draw = draw;
        RunFrames(3);
    }

    void ButtonAt(const Rect& rect, const char* text) {
        if (gui::Button(rect, text)) clicks.emplace_back(text);
    }

    // Empties the list while returning it, so each check sees only the clicks since the last one.
    std::vector<std::string> Clicks() { return std::exchange(clicks, {}); }

    std::vector<std::string> clicks;
};

TEST_F(Gui, ADeepTextureCoversTheCanvasesButNotTheRestOfTheGuiAndTakesNoInput) {
    const auto black = Texture::Create(Bitmap(1, 1, colors::kBlack));
    Draw([&] {
        gui::Box({10, 20, 30, 40}, kGuiGreen);
        // The depth of 100 puts the texture behind the box although it is drawn after it. The box
        // keeps its full green while the red button is darkened to half.
        gui::DrawTexture({0, 0, 540, 960}, black, colors::kWhite.WithAlpha(0.5f), 100);
    });
    EXPECT_THAT(BoundsOf(Photograph(), kGuiGreen), IsBox({10, 20, 30, 40}));
    EXPECT_THAT(Photograph().Get(200, 200), LooksLike({0.5f, 0, 0}));
    // The texture covers this point but takes no touch, so the game's button is clicked.
    TapAt({200, 200});
    EXPECT_THAT(Clicks(), ElementsAre("game"));

    Draw({});
    // Nothing of the GUI may remain once the calls stop: every pixel is red again.
    EXPECT_EQ(CountOf(Photograph(), kRed), 540 * 960);
}

TEST_F(Gui, TheFrontWindowTakesATapAndAPressBringsOneToTheFront) {
    const Callback<void(int)> content = [&](int id) {
        // Both windows place their button at the same spot, where they overlap, so the text of the
        // click tells which one was in front.
        ButtonAt({150, 150, 50, 50}, id == 1 ? "1" : "2");
    };
    Draw([&] {
        gui::Window(1, {0, 0, 200, 200}, "First", content);
        gui::Window(2, {100, 100, 200, 200}, "Second", content);
    });
    TapAt({170, 170});
    // Only window 1 covers this point. The press hits no button but brings the window forward, so
    // the same tap that gave "2" gives "1" next.
    TapAt({50, 50});
    TapAt({170, 170});
    TapAt({400, 400});
    EXPECT_THAT(Clicks(), ElementsAre("2", "1", "game"));

    gui::BringWindowToFront(2);
    Finger finger;
    RunFrames();
    finger.Down({170, 170});
    // The finger leaves the button before it is lifted, so neither that button nor the game's
    // button under the new point is clicked.
    finger.Move({400, 400});
    finger.Up();
    TapAt({170, 170});
    EXPECT_THAT(Clicks(), ElementsAre("2"));
}

TEST_F(Gui, AScrollViewClipsItsLinesAndLeavesRoomForTheButtonBelowIt) {
    gui::skin().fontSize = 30;
    Vector2 position;
    const Callback<void(int)> content = [&](int) {
        // The position is kept by the caller: it is passed in and replaced by the result in every
        // frame, which is how a drag lasts.
        position = gui::BeginScrollView(position);
        for (int i = 0; i < 29; ++i) gui::Label("a line that is long enough to wrap");
        gui::Label("the newest", kGuiGreen);
        gui::EndScrollView();
        if (gui::Button("Clear")) clicks.emplace_back("Clear");
    };
    Draw([&] { gui::Window(100, {100, 100, 300, 400}, "Console", content); });
    const Rect lines = BoundsOf(Photograph(), colors::kWhite);
    EXPECT_EQ(lines.Intersection({100, 100, 300, 400}), lines);
    // The newest line comes after 29 wrapped ones and is still far below the visible part.
    EXPECT_EQ(CountOf(Photograph(), kGuiGreen), 0);

    Finger finger;
    finger.Down({200, 400});
    finger.Slide({0, -90}, 3);
    finger.Up();
    // The whole 90 counts here, including the first step of the drag.
    EXPECT_EQ(position.y, 90);

    // Far beyond the end, so the view must stop where its last line shows. That line ends between
    // 400 and 430, which leaves the rest of the window, down to 500, to the button.
    position.y = 30000;
    RunFrames();
    EXPECT_THAT(BoundsOf(Photograph(), kGuiGreen).max().y,
                testing::AllOf(testing::Gt(400), testing::Lt(430)));
    TapAt({200, 480});
    EXPECT_THAT(Clicks(), ElementsAre("Clear"));

    // One frame lets things settle after the tap before allocations are counted.
    RunFrames();
    const std::uint64_t before = memory::allocationCount();
    RunFrames(3);
    EXPECT_EQ(memory::allocationCount(), before);
}

TEST_F(Gui, ATextAreaIsEditedFromAPressOnItToAPressElsewhere) {
    std::string text = "a";
    Draw([&] { text = gui::TextArea(text); });
    // The first point lies on the text area and the second below it, so only the first "b" is
    // taken.
    for (const Vector2 point : {Vector2{100, 10}, Vector2{100, 500}}) {
        TapAt(point);
        input::FeedText("b");
        RunFrames();
    }
    EXPECT_EQ(text, "ab");
}

TEST_F(Gui, AModalTakesAllInputUntilItIsGone) {
    Finger early;
    // This finger presses the game's button before the modal appears. Lifting it later must not
    // complete the click.
    early.Down({400, 400});
    bool shown = true;
    bool leaked = false;
    Draw([&] {
        // The button inside the modal switches it off, so the next frame no longer draws it and
        // input is free again.
        if (shown) gui::Modal([&] { shown = !gui::Button({10, 10, 100, 50}, "Skip"); });
        gui::Window(1, {0, 0, 300, 300}, "", [&](int) { ButtonAt({200, 200, 50, 50}, "window"); });
    });
    // Added as a second callback outside the modal, this probe notices a touch, key or mouse press
    // that becomes visible there.
    The<Sketch>("Screen").draw += [&] {
        leaked = leaked || !input::touches().empty() || input::IsHeld(Key::Up) ||
                 input::WentDown(MouseButton::Right);
    };
    early.Up();
    TapAt({400, 400});
    TapAt({220, 220});
    input::FeedMouseButton(MouseButton::Right, true);
    PressKey(Key::Up);
    TapAt({50, 30});
    // Also checks that the tap which closed the modal is not seen by the others in the frames
    // after it.
    RunFrames(2);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(leaked);
    EXPECT_THAT(Clicks(), IsEmpty());

    TapAt({400, 400});
    TapAt({220, 220});
    // Proves that the probe does notice touches, so the earlier false result means something.
    EXPECT_TRUE(leaked);
    EXPECT_THAT(Clicks(), ElementsAre("game", "window"));
}

}  // namespace
}  // namespace tamberlode
