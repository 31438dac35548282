// The sample windows belong to the framework, but their templates are packed with the game.
#include <gmock/gmock.h>

#include "engine/ui/graphic.h"
#include "framework/ui/ui_manager.h"
#include "tests/support/player.h"

namespace tamberlode {
namespace {

void ExpectAlpha(UIWindowBase& window, float alpha) {
    // Includes the graphics of child objects, so a part that doesn't fade with its window is named
    // in the failure.
    for (const Graphic* graphic : window.object().GetComponentsInChildren<Graphic>()) {
        EXPECT_NEAR(graphic->color.a, alpha, 0.01) << graphic->name();
    }
}

TEST(SampleWindows, FadeBeforeTheirDefaultAnimations) {
    Player player;
    player.WaitForScene("Menu");
    for (const std::string name : {"TestUIWindow", "TestWindow"}) {
        const Ref<UIWindowBase> window = UIManager::OpenUIWindow(name);
        ExpectAlpha(*window, 0);
        // Halfway through a fade of half a second. The animator has no state yet, because the show
        // animation waits until the fade is over.
        player.Step(0.25);
        ExpectAlpha(*window, 0.5f);
        EXPECT_EQ(window->animator->currentState(), "");
        player.Step(0.9);
        ExpectAlpha(*window, 1);
        EXPECT_EQ(window->animator->currentState(), "show");
        // Fully visible isn't open yet: the status changes when the animation ends, between 1.15
        // and 1.2 seconds after opening.
        EXPECT_EQ(window->windowStatus, WindowStatus::OpenAnim);
        player.Step(0.05);
        EXPECT_EQ(window->windowStatus, WindowStatus::Open);

        UIManager::CloseUIWindow(window);
        player.Step(0.25);
        ExpectAlpha(*window, 0.5f);
        player.Step(0.4);
        ExpectAlpha(*window, 0);
        // Closing keeps the same order, first the fade and then the hide animation.
        EXPECT_EQ(window->animator->currentState(), "hide");
        player.Step(0.05);
        // The reference turns empty once the window is destroyed.
        EXPECT_FALSE(window);
    }
}

}  // namespace
}  // namespace tamberlode
