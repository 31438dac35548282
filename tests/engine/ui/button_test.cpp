/*
 * Builds a small screen from JSON, feeds it touches and mouse input, and checks which handlers
 * ran. A button names its handler as text, such as Stall.Buy, and Stall records the arguments it
 * gets, so its list shows which buttons clicked and in what order. Points from MiddleOf go
 * straight to TapAt and Finger, but need FlipY before they go to the raw input feed or a raycast.
 */
#include "engine/ui/button.h"

#include "engine/core/type_of.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "tests/engine/ui/ui_bench.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Stall : Component {
    void Buy(int item) { bought.push_back(item); }
    void Close() { DestroyNow(object()); }
    void Fail() { throw RangeError("sold out"); }

    std::vector<int> bought;
    // Lists the methods that a click text can reach by name.
    DESCRIBE(Stall, Component, Buy, Close, Fail)
};

class Buttons : public testing::Test {
protected:
    void SetUp() override {
        types::Register<Stall>("tests");
        // Icon has the image and One the button, so a tap on the icon has to be handed up to its
        // parent. Both buttons find their Stall on Shop, above them.
        BuildScreen(R"(
            {'name': 'Shop', 'components': {'Stall': {}, 'CanvasGroup': {}}, 'children': [
                {'name': 'One', 'position': [-100, 0], 'components': {
                    'RectTransform': {'size': [100, 60]},
                    'Button': {'click': 'Stall.Buy', 'argument': 1}},
                 'children': [{'name': 'Icon', 'components': {'Image': {}}}]},
                {'name': 'Two', 'position': [100, 0], 'components': {
                    'RectTransform': {'size': [100, 60]},
                    'Button': {'click': 'Stall.Buy', 'argument': 2}}}]})");
    }

    // Empties the list as it reads it, so a check covers just the clicks since the one before.
    static std::vector<int> Bought() { return std::exchange(The<Stall>("Shop").bought, {}); }

    static SceneObject& AddCover() {
        SceneObject& cover =
            Build("{'name': 'Cover', 'components': {'Image': {}, 'CanvasGroup': {}}}");
        cover.SetParent(&Named("Screen"));
        return cover;
    }
};

TEST_F(Buttons, AFingerAndTheMouseClickOnceEachAndNeverTwiceTogether) {
    TapOn("One");
    TapAt({10, 10});
    EXPECT_THAT(Bought(), ElementsAre(1));

    const Vector2 two = screen::FlipY(MiddleOf("Two"));
    // The second round presses with mouse and finger at one point and lifts them in turn; the pair
    // must give one click, not two.
    for (const bool withFinger : {false, true}) {
        input::FeedMouseMove(two);
        input::FeedMouseButton(MouseButton::Left, true);
        if (withFinger) input::FeedTouch(0, TouchPhase::Began, two);
        RunFrames(3);
        EXPECT_THAT(Bought(), IsEmpty());
        if (withFinger) input::FeedTouch(0, TouchPhase::Ended, two);
        RunFrames();
        input::FeedMouseButton(MouseButton::Left, false);
        RunFrames(3);
        EXPECT_THAT(Bought(), ElementsAre(2));
    }

    input::FeedMouseButton(MouseButton::Left, true);
    RunFrames();
    // Losing the focus ends the press, so no click follows.
    NotifyFocused(false);
    RunFrames(2);
    EXPECT_THAT(Bought(), IsEmpty());
}

TEST_F(Buttons, OnlyTheFirstFingerOnAControlCountsAndARestingThumbIsNoHindrance) {
    Finger thumb{.id = 1}, first{.id = 2}, second{.id = 3};
    thumb.Down({5, 900});
    first.Down(MiddleOf("One"));
    // While the first finger holds One, a tap on Two counts for nothing, and neither does the
    // second finger. The thumb touches no control and so lays no claim.
    TapOn("Two");
    second.Down(MiddleOf("Two"));
    first.Up();
    second.Up();
    EXPECT_THAT(Bought(), ElementsAre(1));
}

TEST_F(Buttons, APressThatWasInterruptedIsNoClick) {
    SceneObject& one = Named("One");
    auto& button = one.Require<Button>();
    auto& events = The<EventSystem>("Screen");
    auto& group = The<CanvasGroup>("Shop");
    // Each switch goes off and on during a press, which must end that press for good, and then
    // stays off for a whole tap. The last two run frames so that the changed field takes effect.
    const std::pair<const char*, std::function<void(bool)>> switches[] = {
        {"hidden", [&](bool on) { one.SetActive(on); }},
        {"disabled", [&](bool on) { button.SetEnabled(on); }},
        {"events off", [&](bool on) { events.SetEnabled(on); }},
        {"greyed", [&](bool on) { button.interactable = on, RunFrames(); }},
        {"group off", [&](bool on) { group.interactable = on, RunFrames(); }},
    };
    const Vector2 point = MiddleOf("One");
    Finger finger;
    for (const auto& [what, set] : switches) {
        finger.Down(point);
        EXPECT_TRUE(button.isPressed()) << what;
        set(false);
        set(true);
        EXPECT_FALSE(button.isPressed()) << what;
        finger.Up();
        set(false);
        TapAt(point);
        set(true);
        EXPECT_THAT(Bought(), IsEmpty()) << what;
        TapAt(point);
        EXPECT_THAT(Bought(), ElementsAre(1)) << what;
    }

    finger.Down(point);
    finger.Change(TouchPhase::Canceled, point);
    finger.Down(point);
    // A cover that appears during the press takes the lift, so One gets no click.
    SceneObject& cover = AddCover();
    finger.Up();
    DestroyNow(cover);
    finger.Down(point);
    DestroyNow(one);
    finger.Up();
    EXPECT_THAT(Bought(), IsEmpty());
}

TEST_F(Buttons, AFingerMustLiftOnTheButtonThatItPressed) {
    Finger finger;
    finger.Down(MiddleOf("One"));
    finger.Move(MiddleOf("Two"));
    EXPECT_FALSE(The<Button>("One").isPressed());
    finger.Up();
    EXPECT_THAT(Bought(), IsEmpty());

    finger.Down(MiddleOf("One"));
    finger.Move(MiddleOf("Two"));
    finger.Move(MiddleOf("One") + Vector2{30, 0});
    finger.Up();
    EXPECT_THAT(Bought(), ElementsAre(1));
}

TEST_F(Buttons, ACoverSwallowsTapsUnlessItLetsThemThroughOrTheButtonIsLiftedAboveIt) {
    auto& group = AddCover().Require<CanvasGroup>();
    // A cover that is not interactable still blocks; letting taps through is up to blocksRaycasts.
    group.interactable = false;
    TapOn("One");
    EXPECT_THAT(Bought(), IsEmpty());
    EXPECT_THAT(EventSystem::RaycastAll(screen::FlipY(MiddleOf("One"))),
                ElementsAre(Ref<SceneObject>(Named("Cover")), Ref<SceneObject>(Named("Icon")),
                            Ref<SceneObject>(Named("One"))));

    auto& guide = Named("Two").AddComponent<Canvas>();
    Named("Two").AddComponent<GraphicRaycaster>();
    TapOn("Two");
    EXPECT_THAT(Bought(), IsEmpty());
    // Without this the nested canvas stays under the cover, and with order -1 it is still behind.
    // The layer outranks the order: in Guide it comes to the front although the order is still -1.
    guide.overrideSorting = true;
    guide.sortingOrder = -1;
    TapOn("Two");
    EXPECT_THAT(Bought(), IsEmpty());
    guide.SetSortingLayerName("Guide");
    TapOn("Two");
    TapOn("One");
    EXPECT_THAT(Bought(), ElementsAre(2));

    group.blocksRaycasts = false;
    TapOn("One");
    EXPECT_THAT(Bought(), ElementsAre(1));
    EXPECT_FALSE(EventSystem::Raycast({5, 5}));
}

TEST_F(Buttons, TheNearestHandlerIsCalledOrElseTheFirstInTheScene) {
    auto& own = Named("Two").AddComponent<Stall>();
    // Outside Shop, One has no Stall above it, so its click goes to the first in the scene, which
    // is Shop's. Two carries its own and uses that.
    Named("One").SetParent(&Named("Screen"));
    TapOn("One");
    TapOn("Two");
    EXPECT_THAT(Bought(), ElementsAre(1));
    EXPECT_THAT(own.bought, ElementsAre(2));
}

TEST_F(Buttons, AHandlerMayThrowOrDestroyItsButton) {
    const LogSpy spy;
    The<Button>("One").click = "Stall.Fail";
    TapOn("One");
    EXPECT_THAT(spy.problems(), ElementsAre(HasSubstr("sold out")));

    int clicks = 0;
    The<Button>("Two").click = "Stall.Close";
    The<Button>("Two").onClick += [&] { ++clicks; };
    // Read before the tap, since the first click destroys Shop and Two with it. The second tap
    // then finds no button, so the listener counts one.
    const Vector2 point = MiddleOf("Two");
    TapAt(point);
    TapAt(point);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scene::Find("Shop"));
}

TEST_F(Buttons, BadWiringIsRefused) {
    auto& button = The<Button>("One");
    // Buy needs a number and Close takes nothing, so a missing, wrong or surplus argument is
    // refused just as an unknown class or method is. An empty click text is accepted.
    const struct {
        const char* click;
        Json argument;
        bool good;
    } cases[] = {
        {"", {}, true},           {"Stall.Buy", 3, true},      {"Stall.Close", {}, true},
        {"Stall", {}, false},     {"Booth.Buy", 3, false},     {"Stall.Sell", 3, false},
        {"Stall.Buy", {}, false}, {"Stall.Buy", "few", false}, {"Stall.Close", 3, false},
    };
    for (const auto& each : cases) {
        button.click = each.click;
        button.argument = each.argument;
        EXPECT_EQ(Guard("", [&] { button.Validate(); }), each.good) << each.click;
    }
    // The last row left Stall.Close in place, so with the argument cleared the missing Stall is
    // the sole reason to throw.
    button.argument = {};
    DestroyNow(The<Stall>("Shop"));
    EXPECT_THROW(button.Validate(), NoneError);
}

TEST_F(Buttons, AWorldCanvasIsHitThroughTheCameraAndOnlyFromTheFront) {
    Build(R"({'name': 'Eye', 'tag': 'MainCamera', 'position': [0, 0, -10],
              'components': {'Camera': {'orthographic': false}}})");
    SceneObject& sign = Build(R"(
        {'name': 'Sign', 'position': [0, 3, 0], 'rotation': [0, 40, 0], 'scale': [0.01, 0.01, 1],
         'components': {'Canvas': {'space': 'World'}, 'GraphicRaycaster': {},
                        'RectTransform': {'size': [200, 100]},
                        'Button': {'click': 'Stall.Buy', 'argument': 7}}})");
    // Takes a point on the sign through world space and the camera to the screen; the hit test has
    // to undo both the turn and the perspective.
    const auto tapLocal = [&](Vector3 point) {
        const Vector3 world = sign.transform().matrix().Point(point);
        TapAt(screen::FlipY(Camera::main()->WorldToScreenPoint(world).xy()));
    };
    // The sign is 200 by 100, so its edges lie at 100 and 50: (97, 47) is just inside and (103, 0)
    // just outside.
    tapLocal({97, 47, 0});
    tapLocal({103, 0, 0});
    // Turned by 180 degrees, the sign shows its back, and even a tap at its middle misses.
    sign.transform().SetEuler({0, 180, 0});
    tapLocal({});
    EXPECT_THAT(Bought(), ElementsAre(7));
}

}  // namespace
}  // namespace tamberlode
