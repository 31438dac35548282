/*
 * Checks that toasts show one at a time in the order they were asked for, sit at a fixed share of
 * the screen height, and make way when one fails or is closed early. A sample player steps time,
 * taps and reads the screen, so the steps of a test add up to its timeline.
 */
#include "framework/ui/toast_window.h"

#include <gmock/gmock.h>

#include "engine/scene/screen.h"
#include "framework/ui/ui_layer_manager.h"
#include "tests/framework/sample_app/sample_player.h"

namespace tamberlode {
namespace {

using namespace testing;

UIWindowBase* Toast(const std::string& message, float time = 1) {
    return UIManager::ShowMessage(message, time, ToastPositionEnum::middle);
}

TEST(Toasts, ComeOneAfterTheOtherAndLetTapsThrough) {
    SamplePlayer player;
    UIManager::OpenUIWindow<ProbeWindow>();
    EXPECT_NE(Toast("first"), nullptr);
    // Null means that the message was queued behind the one on show, not that it was lost.
    EXPECT_EQ(Toast("second", 2), nullptr);

    player.Step(1);
    player.Tap("Pay");
    EXPECT_THAT(journal::Take(), Contains("paid by ProbeWindow0"));
    // At 1.7 s the first toast still shows and at 1.8 s it is gone, so it outlasts its time of 1 s
    // by 0.7 to 0.8 s.
    player.Step(0.7);
    Toast("third");
    EXPECT_EQ(player.TextOf("ToastWindow"), "first");
    player.Step(0.1);
    EXPECT_EQ(player.TextOf("ToastWindow"), "second");
    player.Step(2.6);
    EXPECT_EQ(player.TextOf("ToastWindow"), "second");
    player.Step(0.25);
    EXPECT_EQ(player.TextOf("ToastWindow"), "third");
    player.Step(1.8);
    EXPECT_FALSE(player.Sees("ToastWindow"));
    EXPECT_FALSE(ToastWindow::isMessageShowing);
}

TEST(Toasts, SitAtTheirShareOfAnyScreen) {
    using enum ToastPositionEnum;
    SamplePlayer player;
    screen::SetInsets({.top = 90});
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}, {1600, 900}}) {
        screen::Resize(width, height);
        for (const auto& [position, fromTop] :
             {std::pair{high, 0.2f}, {middle, 0.5f}, {low, 0.75f}, {verylow, 0.95f}}) {
            UIManager::ShowMessage("Here", 0, position);
            // The share is taken of the whole height, inset included: 0.2 of 960 is 192 from the
            // top.
            EXPECT_NEAR(player.RectOf("Panel").center().y, fromTop * height, 0.1f) << height;
            // Lets the toast go; otherwise the next one would queue and the old one be measured.
            player.Step(1);
        }
    }
}

TEST(Toasts, OneThatFailsOrIsCutShortHoldsNoneBack) {
    SamplePlayer player;
    auto& cameras = UIManager::UILayerManager().UICameraList;
    // Without cameras the window cannot open. Had the failure left the toast marked as showing,
    // "cut short" would only be queued.
    const auto kept = std::exchange(cameras, {});
    EXPECT_THROW(Toast("failed"), MissingKeyError);
    cameras = kept;

    Toast("cut short");
    Toast("last");
    EXPECT_EQ(player.TextOf("ToastWindow"), "cut short");
    UIManager::CloseAllUI();
    player.Step(0.1);
    EXPECT_EQ(player.TextOf("ToastWindow"), "last");
}

}  // namespace
}  // namespace tamberlode
