/*
 * Plays rewarded videos from a script and checks which of three services shows them, what the
 * caller is told and which events are recorded. ADManager turns to the ad network first, then to
 * the mediated service, then to the placement, and passes the answer on after a delay. A test sets
 * which services are ready through Start, shows a video and then moves frames and timers on with
 * Run, during which the answer arrives.
 */
#include "framework/sdk/ad_manager.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/services/application.h"
#include "engine/services/mediated_ads.h"
#include "engine/services/settings.h"
#include "framework/app/application_manager.h"
#include "framework/sdk/google_ad_manager.h"
#include "framework/sdk/is_ad_manager.h"
#include "framework/services/timer.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;

// The fixture is an Object itself so that callbacks can be bound to it.
class Videos : public testing::Test, public Object {
protected:
    // Readiness is set before Init, and the 6 frames after it give the services time to load.
    void Start(bool network, bool mediated, bool placement) {
        settings().adNetwork.ready = network;
        settings().mediatedAds.ready = mediated;
        settings().videoAds.ready = placement;
        Timer::Init();
        ADManager::instance().Init();
        Run(0.1);
    }

    static void Run(double seconds) {
        // Rounded to whole frames at 60 a second: 0.1 gives 6 and 0.25 gives 15. The update is
        // called by hand because the timers depend on it.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            RunFrames();
            ApplicationManager::s_OnApplicationUpdate();
        }
    }

    void Show(VideoScript script) {
        ad_stage::SetScript(script);
        ADManager::instance().ShowRewardVideo(Record());
    }

    Callback<void(bool)> Record() {
        return {this, [](Videos& test, bool watched) { test.answers.push_back(watched); }};
    }

    static Texts Events() {
        Texts names;
        const std::string path = application::persistentDataPath() + "/analytics.jsonl";
        // Trim takes off the last line break, which could otherwise leave an empty piece for the
        // JSON parser.
        for (const std::string& line : Split(Trim(files::Read(path)), '\n')) {
            const Json event = Json::Parse(line);
            names.push_back(event["event"].text());
            // An event carries a single parameter, its own name with the value "1".
            EXPECT_EQ(event["parameters"], Json(Json::Map{{names.back(), "1"}}));
        }
        return names;
    }

    std::vector<bool> answers;
};

struct Case {
    int firstReady;  // 0: the ad network, 1: the mediated service, 2: the placement, 3: none
    VideoScript script;
    std::vector<bool> answers;
    Texts events;
};

class Outcomes : public Videos, public testing::WithParamInterface<Case> {};

TEST_P(Outcomes, TheFirstReadyServiceShowsAndTheAnswerComesOnceAndLate) {
    const Case& expected = GetParam();
    // The services after the first ready one are ready too, so a wrong order would show: 1 gives
    // false, true, true.
    Start(expected.firstReady <= 0, expected.firstReady <= 1, expected.firstReady <= 2);
    EXPECT_EQ(ADManager::instance().IsRewardedVideoAvailable(), expected.firstReady <= 2);
    Show(expected.script);
    // There is no answer yet after 15 frames. It must be there after 21, and a further second must
    // not bring another.
    Run(0.25);
    EXPECT_THAT(answers, IsEmpty());
    Run(0.1);
    EXPECT_EQ(answers, expected.answers);
    Run(1);
    EXPECT_EQ(answers, expected.answers);
    EXPECT_EQ(Events(), expected.events);
}

using enum VideoScript;
// A skipped video counts as watched with the mediated service alone, and a failed one there brings
// no answer. With the script None no event of the ad network is recorded, though it is ready.
// Names are compared exactly, including the capital L in "CLick".
const Case kCases[] = {
    {0, Finished, {true}, {"ClickGoogleShowADVideo", "ShowGoogleADVideo_Successful"}},
    {0, Skipped, {false}, {"ClickGoogleShowADVideo", "ShowGoogleADVideo_Failed"}},
    {0, Failed, {false}, {"ClickGoogleShowADVideo", "ShowGoogleADVideo_Failed"}},
    {1, Finished, {true}, {"ClickISShowADVideo", "ShowISADVideo_Successful"}},
    {1, Skipped, {true}, {"ClickISShowADVideo", "ShowISADVideo_Successful"}},
    {1, Failed, {}, {"ClickISShowADVideo"}},
    {2, Finished, {true}, {"CLickShowADVideo", "ShowADVideo_Successful"}},
    {2, Skipped, {false}, {"CLickShowADVideo"}},
    {2, Failed, {false}, {"CLickShowADVideo", "ShowADVideo_Failed"}},
    {3, Finished, {false}, {"CLickShowADVideo"}},
    {0, None, {false}, {"CLickShowADVideo"}},
};
INSTANTIATE_TEST_SUITE_P(Videos, Outcomes, testing::ValuesIn(kCases));

TEST_F(Videos, TheAdNetworkHasOneVideoAndTheNextServiceTakesOver) {
    Start(true, false, true);
    Show(Finished);
    Run(1);
    EXPECT_FALSE(GoogleADManager::instance().IsADAvailable());
    // The network's one video is used up, so this goes to the placement, where a skipped video
    // answers false.
    Show(Skipped);
    Run(1);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(Events().back(), "CLickShowADVideo");
}

TEST_F(Videos, ACallerThatIsGoneIsNotAnswered) {
    Start(true, true, true);
    ad_stage::SetScript(Finished);
    auto caller = std::make_unique<Object>();
    ADManager::instance().ShowRewardVideo({caller.get(), [](Object&, bool) { ADD_FAILURE(); }});
    Run(0.1);
    // The caller goes before its answer is due. The callback is bound to it and must not run any
    // more.
    caller.reset();
    Run(1);
}

TEST_F(Videos, AMediatedVideoThatFailedToShowKeepsItsCallback) {
    Start(false, true, false);
    Show(Failed);
    EXPECT_TRUE(ADManager::instance().isAnswerPending());
    Run(1);
    // The waiting ends within the second without an answer, but the callback is kept, so the late
    // reward event still reaches it.
    EXPECT_FALSE(ADManager::instance().isAnswerPending());
    mediated_ads::demandOnlyEvents().rewarded();
    Run(1);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Videos, TheMediatedServicesStandardVideoAnswersByItsOwnRules) {
    Start(false, true, false);
    ISADManager& mediated = ISADManager::instance();
    EXPECT_TRUE(mediated.hasAD);
    // Three shows give two answers: false for the skipped video, none for the failed one and true
    // for the finished one. They are there after 6 frames, sooner than ADManager would pass them
    // on.
    for (const VideoScript script : {Skipped, Failed, Finished}) {
        ad_stage::SetScript(script);
        mediated.ShowRewardedVideoButtonClicked(Record());
        Run(0.1);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));

    mediated.ShowBanner();
    EXPECT_TRUE(mediated_ads::isBannerDisplayed());
    mediated.CloseBanner();
    EXPECT_FALSE(mediated_ads::isBannerDisplayed());
}

TEST_F(Videos, TheAdNetworksEventsAreLogged) {
    const LogSpy log;
    Start(true, false, false);
    Show(Finished);
    GoogleADManager& network = GoogleADManager::instance();
    // Nothing has been requested yet, so this only logs that the interstitial is not ready. The
    // same call after the request and 6 frames shows it.
    network.ShowInterstitial();
    network.RequestInterstitial();
    Run(0.1);
    network.ShowInterstitial();
    // The network's video went with Show above, so this one is refused.
    network.ShowRewardedAd(Record());
    // Switched off only now, so that the banner request is the one that fails.
    settings().adNetwork.ready = false;
    network.RequestBanner();
    Run(0.1);
    // Other lines may be logged as well, and the order is left open.
    EXPECT_THAT(
        log.messages(LogType::Log),
        IsSupersetOf({"=======>HandleRewardedAdLoaded event received",
                      "=======>HandleRewardedAdRewarded event received for 1 Reward",
                      "Interstitial is not ready yet", "HandleInterstitialClosed event received",
                      "Rewarded ad is not ready yet",
                      "=======>HandleFailedToReceiveAd event received with message: No fill"}));
}

}  // namespace
}  // namespace tamberlode
