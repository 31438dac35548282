/*
 * Shows a rewarded video from the first network that has one and tells the caller whether it was
 * watched. ShowRewardVideo tries GoogleADManager, then ISADManager, then the plain placement.
 * Results are counted as events and passed on after a short delay, while a flag marks that an
 * answer is still due.
 */
#include "framework/sdk/ad_manager.h"

#include "engine/services/mediated_ads.h"
#include "engine/services/settings.h"
#include "engine/services/video_ads.h"
#include "framework/sdk/google_ad_manager.h"
#include "framework/sdk/is_ad_manager.h"
#include "framework/sdk/sdk_manager.h"
#include "framework/services/timer.h"

namespace tamberlode {
namespace {

using Answer = Callback<void(bool)>;

constexpr float kAnswerDelay = 0.3f;

void Count(const std::string& event) {
    SDKManager::Custom(event, "1");
}

// "ShowISADVideo" is counted as "ShowISADVideo_Successful" or "ShowISADVideo_Failed".
void CountOutcome(const std::string& event, bool watched) {
    Count(event + (watched ? "_Successful" : "_Failed"));
}

void AnswerSoon(const Answer& callback, bool watched) {
    // The callback is captured by copy, because it runs after this function has returned.
    Timer::DelayCallBack(kAnswerDelay, [callback, watched](const Args&) { callback(watched); });
}

// Wraps the caller's answer for a network: the outcome is counted at once, the answer follows
// after the delay.
Answer CountThenAnswer(const std::string& event, const Answer& callback) {
    return [event, callback](bool watched) {
        CountOutcome(event, watched);
        AnswerSoon(callback, watched);
    };
}

void ShowPlacement(const std::string& placement, const Answer& callback) {
    const std::optional<video_ads::Content> content = video_ads::GetContent(placement);
    // Without content the caller still gets an answer, false, after the same delay as a real one.
    if (!content) return AnswerSoon(callback, false);
    content->Show([callback](VideoOutcome outcome) {
        const bool watched = outcome == VideoOutcome::Finished;
        AnswerSoon(callback, watched);
        // A skipped video answers false but is counted neither as a success nor as a failure.
        if (outcome != VideoOutcome::Skipped) CountOutcome("ShowADVideo", watched);
    });
}

}  // namespace

// The game id is read once, when instance() is first called, so later changes to the settings do
// not reach it.
ADManager::ADManager() : gameId(settings().videoAds.gameId) {}

ADManager& ADManager::instance() {
    static ADManager manager;
    return manager;
}

void ADManager::Init() {
    video_ads::Start(gameId, testMode);
    video_ads::IsReady(placementId);
    ISADManager::instance().InitEvent();
    ISADManager::instance().InitSdk();
    GoogleADManager::instance().Init();
    // Clears the flag on this event as well, apart from the answer callback.
    mediated_ads::demandOnlyEvents().showFailed += [] { instance()._isAnswerPending = false; };
}

bool ADManager::IsRewardedVideoAvailable() const {
    // The order here only affects which network is asked first; ShowRewardVideo picks by its own
    // order.
    return video_ads::IsReady(placementId) || ISADManager::instance().IsADAvailable() ||
           GoogleADManager::instance().IsADAvailable();
}

void ADManager::ShowRewardVideo(const Answer& answer) {
    _isAnswerPending = true;
    // The flag's reset is joined to the caller's answer, so each branch below clears it through
    // the one callback it passes on.
    const Answer callback = Answer([](bool) { instance()._isAnswerPending = false; }) + answer;
    if (GoogleADManager& network = GoogleADManager::instance(); network.IsADAvailable()) {
        Count("ClickGoogleShowADVideo");
        network.ShowRewardedAd(CountThenAnswer("ShowGoogleADVideo", callback));
    } else if (ISADManager& mediated = ISADManager::instance(); mediated.IsADAvailable()) {
        Count("ClickISShowADVideo");
        mediated.ShowDemandOnlyRewardedVideo(CountThenAnswer("ShowISADVideo", callback));
    } else {
        Count("CLickShowADVideo");
        ShowPlacement(placementId, callback);
    }
}

}  // namespace tamberlode
