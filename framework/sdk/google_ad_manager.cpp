/*
 * Loads three kinds of ad and logs their events, and for the rewarded ad also turns the events
 * into a yes or no for the caller. Init starts the network and loads the first rewarded ad.
 * ShowRewardedAd stores the caller's callback and shows the ad, after which a failure, a reward or
 * the closing leads to Answer. The banner and the interstitial are loaded on request, and their
 * events go no further than the log.
 */
#include "framework/sdk/google_ad_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/services/settings.h"

namespace tamberlode {
namespace {

using ad_network::Banner;
using ad_network::LoadFailure;

// The detail follows the word "received" directly, so it has to bring its own leading space.
void LogEvent(std::string_view handler, std::string_view detail = {}) {
    log::Info(Format("{0} event received{1}", handler, detail));
}

// The name is copied into the callback, since the event comes after this call has returned.
Callback<void()> Logs(const std::string& handler) {
    return [handler] { LogEvent(handler); };
}

// For the ads whose events are only logged.
void LogEventsOf(ad_network::Ad& ad, const std::string& prefix, const std::string& failedToLoad) {
    ad.onLoaded = Logs(prefix + "Loaded");
    ad.onFailedToLoad = [failedToLoad](const LoadFailure& failure) {
        LogEvent(failedToLoad, " with message: " + failure.message);
    };
    ad.onOpening = Logs(prefix + "Opened");
    ad.onClosed = Logs(prefix + "Closed");
    ad.onLeavingApplication = Logs(prefix + "LeftApplication");
}

void HandleRewardedAdFailedToLoad(const LoadFailure& failure) {
    LogEvent("=======>HandleRewardedAdFailedToLoad",
             " with message: " + failure.message + "-" + failure.text);
}

}  // namespace

GoogleADManager& GoogleADManager::instance() {
    // Made at the first call and kept until the program ends, so the handlers bound to it below do
    // not outlive it.
    static GoogleADManager manager;
    return manager;
}

void GoogleADManager::Init() {
    ad_network::SetPauseInBackgroundOnIos(true);
    ad_network::Start(settings().adNetwork.appId);
    CreateAndLoadRewardedAd();
}

void GoogleADManager::CreateAndLoadRewardedAd() {
    // Each call makes a new ad object and frees the one before, so the handlers have to be set
    // again every time.
    rewardedAd = std::make_unique<ad_network::RewardedAd>(settings().adNetwork.rewardedUnitId);
    rewardedAd->onLoaded = Logs("=======>HandleRewardedAdLoaded");
    rewardedAd->onFailedToLoad = &HandleRewardedAdFailedToLoad;
    rewardedAd->onOpening = Logs("=======>HandleRewardedAdOpening");
    rewardedAd->onFailedToShow = {this, &GoogleADManager::HandleRewardedAdFailedToShow};
    rewardedAd->onEarnedReward = {this, &GoogleADManager::HandleRewardedAdRewarded};
    rewardedAd->onClosed = {this, &GoogleADManager::HandleRewardedAdClosed};
    // Loading comes after the handlers are in place, so that no event of the load can be missed.
    rewardedAd->Load(CreateAdRequest());
}

void GoogleADManager::ShowRewardedAd(Callback<void(bool)> answer) {
    callback = std::move(answer);
    if (!IsADAvailable()) return log::Info("Rewarded ad is not ready yet");
    rewardedAd->Show();
}

void GoogleADManager::RequestBanner() {
    // A repeated request replaces the former banner, whose object is freed.
    bannerView = std::make_unique<Banner>(settings().adNetwork.bannerUnitId, Banner::Size::Smart,
                                          Banner::Position::Top);
    LogEventsOf(*bannerView, "=======>HandleAd", "=======>HandleFailedToReceiveAd");
    bannerView->Load(CreateAdRequest());
}

void GoogleADManager::RequestInterstitial() {
    interstitial =
        std::make_unique<ad_network::Interstitial>(settings().adNetwork.interstitialUnitId);
    LogEventsOf(*interstitial, "HandleInterstitial", "HandleInterstitialFailedToLoad");
    interstitial->Load(CreateAdRequest());
}

void GoogleADManager::ShowInterstitial() {
    // There are two ways not to be ready: no interstitial was ever requested, or the one requested
    // has not finished loading.
    if (!interstitial || !interstitial->isLoaded()) {
        return log::Info("Interstitial is not ready yet");
    }
    interstitial->Show();
}

void GoogleADManager::HandleRewardedAdFailedToShow(const std::string& message) {
    LogEvent("=======>HandleRewardedAdFailedToShow", " with message: " + message);
    Answer(false);
}

void GoogleADManager::HandleRewardedAdRewarded(const ad_network::Reward& reward) {
    LogEvent("=======>HandleRewardedAdRewarded",
             Format(" for {0} {1}", reward.amount, reward.type));
    Answer(true);
}

void GoogleADManager::HandleRewardedAdClosed() {
    LogEvent("=======>HandleRewardedAdClosed");
    // Closing counts as not watched only when no reward came before it, because the reward has
    // then already taken the callback.
    Answer(false);
}

void GoogleADManager::Answer(bool watched) {
    // The member is emptied before the call, so one request gets one answer: after a reward's
    // true, the false of the closing no longer reaches that caller. The order also lets the
    // callback ask for another ad, since a new callback stored during the call is not wiped
    // afterwards.
    std::exchange(callback, nullptr)(watched);
}

}  // namespace tamberlode
