/*
 * Registers handlers with the service's two sets of video events, starts the service, and asks it
 * for videos and banners. Each show call stores the caller's callback before it asks for a video;
 * a later event reaches Answer, which hands over the result. Standard and demand-only videos share
 * that one field, so a second request replaces a waiting one. Only the handlers from InitEvent
 * call Answer, so it has to run before a show call can be answered.
 */
#include "framework/sdk/is_ad_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/services/application.h"
#include "engine/services/mediated_ads.h"
#include "engine/services/settings.h"

namespace tamberlode {
namespace {

void Say(const std::string& line) {
    log::Info("Mediated ads: " + line);
}

void LoadBanner() {
    mediated_ads::LoadBanner(mediated_ads::BannerSize::Standard,
                             mediated_ads::BannerPosition::Bottom);
}

}  // namespace

ISADManager& ISADManager::instance() {
    static ISADManager manager;
    return manager;
}

const std::string& ISADManager::appKey() {
    return settings().mediatedAds.appKey;
}

void ISADManager::InitEvent() {
    const Callback<void()> answerTrue{this, [](ISADManager& self) { self.Answer(true); }};
    const Callback<void()> answerFalse{this, [](ISADManager& self) { self.Answer(false); }};
    const auto ignore = [](auto...) {};

    mediated_ads::VideoEvents& standard = mediated_ads::standardEvents();
    standard.opened += ignore;
    standard.closed += ignore;
    // The flag follows the standard video alone; IsADAvailable asks the service about the
    // demand-only one at each call.
    standard.availabilityChanged +=
        {this, [](ISADManager& self, bool available) { self.hasAD = available; }};
    standard.started += ignore;
    standard.ended += ignore;
    standard.rewarded += answerTrue;
    standard.showFailed += answerFalse;
    standard.clicked += ignore;

    mediated_ads::VideoEvents& demandOnly = mediated_ads::demandOnlyEvents();
    demandOnly.opened += ignore;
    // A video that is both rewarded and closed raises answerTrue twice; by the second time the
    // stored callback has been taken, so the caller hears of it once.
    demandOnly.closed += answerTrue;
    demandOnly.availabilityChanged += ignore;
    demandOnly.rewarded += answerTrue;
    demandOnly.showFailed += ignore;
    demandOnly.clicked += ignore;
}

void ISADManager::InitSdk() {
    mediated_ads::SetClientSideCallbacks(true);
    Say("the advertiser identifier is " + mediated_ads::advertiserId());
    mediated_ads::ValidateIntegration();
    Say("the engine's version is " + application::version());
    Say("starting");
    mediated_ads::TrackNetworkState(true);
    mediated_ads::ValidateIntegration();
    mediated_ads::StartDemandOnly(appKey(), {"rewardedvideo", "interstitial", "banner"});
    LoadBanner();
}

bool ISADManager::IsADAvailable() const {
    return mediated_ads::IsDemandOnlyVideoReady(REWARDED_INSTANCE_ID);
}

void ISADManager::ShowDemandOnlyRewardedVideo(Callback<void(bool)> answer) {
    callback = std::move(answer);
    Say("a demand-only video is asked for");
    if (!IsADAvailable()) return Say("no demand-only video is available");
    mediated_ads::ShowDemandOnlyVideo(REWARDED_INSTANCE_ID);
}

void ISADManager::ShowRewardedVideoButtonClicked(Callback<void(bool)> answer) {
    callback = std::move(answer);
    Say("a rewarded video is asked for");
    if (!mediated_ads::IsRewardedVideoReady()) return Say("no rewarded video is available");
    mediated_ads::ShowRewardedVideo();
}

void ISADManager::ShowBanner() {
    LoadBanner();
    mediated_ads::DisplayBanner();
}

void ISADManager::CloseBanner() {
    mediated_ads::HideBanner();
}

void ISADManager::Answer(bool watched) {
    // The field is emptied before the call, so a callback that asks for another video can store a
    // new answer without losing it afterwards.
    std::exchange(callback, nullptr)(watched);
}

}  // namespace tamberlode
