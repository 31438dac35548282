// The ad stand-ins' card as it is packed with the game, without any of the game's scenes.
#include "engine/services/ad_card.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/temp_folder.h"
#include "engine/platform/native/native_services.h"
#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/placement.h"
#include "tests/support/frames.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An Object as well as a test, so that the callback given to ad_stage::Play can be bound to it.
class AdCardOnScreen : public testing::Test, public Object {
protected:
    // The services must run and the packed assets be mounted before the card is played.
    void Show(const std::string& language = "English") {
        StartNativeServices({.dataFolder = _data.path(), .language = language},
                            audio::Output::Silent);
        resources::Mount(application::streamingAssetsPath());
        Play();
        RunFrames();
    }

    void Play() {
        ad_stage::Play({this, [](AdCardOnScreen& test, VideoOutcome outcome) {
                            test.outcomes.push_back(outcome);
                        }});
    }

    static Rect RectOf(const char* name) { return ScreenRectOf(*scene::Find(name)).value(); }

    // The touch and the key stay down while a frame runs, and neither may reach the game under the
    // card. Where the release comes decides whether this is a swipe or, with equal points, a tap.
    static void Swipe(Vector2 from, Vector2 to) {
        input::FeedTouch(0, TouchPhase::Began, from);
        input::FeedKey(Key::Up, true);
        RunFrames();
        EXPECT_TRUE(input::touches().empty() && !input::IsHeld(Key::Up));
        input::FeedTouch(0, TouchPhase::Ended, to);
        input::FeedKey(Key::Up, false);
        RunFrames(3);
    }

    std::vector<VideoOutcome> outcomes;

private:
    TempFolder _data;
};

TEST_F(AdCardOnScreen, IsWatchedOutWhileTimeStandsStillAndASecondVideoFails) {
    // With the time scale at 0 the card must still run its course. The first video ends between
    // 2.8 and 3.1 seconds; the second, asked for while the first is playing, has failed by then.
    clock::SetTimeScale(0);
    Show();
    Play();
    RunSeconds(2.8);
    EXPECT_THAT(outcomes, ElementsAre(VideoOutcome::Failed));
    RunSeconds(0.3);
    EXPECT_THAT(outcomes, ElementsAre(VideoOutcome::Failed, VideoOutcome::Finished));
    EXPECT_THAT(scene::roots(), IsEmpty());

    input::FeedTouch(0, TouchPhase::Began, {});
    RunFrames();
    EXPECT_EQ(input::touches().size(), 1u);
}

TEST_F(AdCardOnScreen, TakesAllInputAndOnlyATapOnItsButtonSkipsIt) {
    screen::Resize(1280, 720);
    Show("ChineseSimplified");
    EXPECT_EQ(scene::Find("Label")->Require<Text>().text, "跳过");
    const Vector2 button = RectOf("Skip").center();
    const Vector2 beside = RectOf("Note").center();
    Swipe(beside, button);
    Swipe(button, beside);
    EXPECT_THAT(outcomes, IsEmpty());

    Swipe(button, button);
    // Waits past the 3.1 seconds in which a full video ends: after a skip no Finished may follow.
    RunSeconds(4);
    EXPECT_THAT(outcomes, ElementsAre(VideoOutcome::Skipped));
}

}  // namespace
}  // namespace tamberlode
