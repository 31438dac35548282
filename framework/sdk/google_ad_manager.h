// Turns the events of the mobile ad network's rewarded ad into one answer: watched or not. The ad
// is loaded once, at start-up, so this service has at most one video in a run of the program.
#pragma once

#include <memory>
#include <string>

#include "engine/services/ad_network.h"

namespace tamberlode {

class GoogleADManager final : public Object {
public:
    static GoogleADManager& instance();

    static void OutputMessage(std::string message) { outputMessage = std::move(message); }

    void Init();
    void CreateAndLoadRewardedAd();
    ad_network::AdRequest CreateAdRequest() const { return {.childDirected = false}; }

    bool IsADAvailable() const { return rewardedAd && rewardedAd->isLoaded(); }
    // Without a video the callback is kept, and not called.
    void ShowRewardedAd(Callback<void(bool watched)> answer);

    void RequestBanner();
    void RequestInterstitial();
    void ShowInterstitial();

private:
    GoogleADManager() = default;

    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdRewarded(const ad_network::Reward& reward);
    void HandleRewardedAdClosed();
    void Answer(bool watched);

    static inline std::string outputMessage;

    std::unique_ptr<ad_network::Banner> bannerView;
    std::unique_ptr<ad_network::Interstitial> interstitial;
    std::unique_ptr<ad_network::RewardedAd> rewardedAd;
    Callback<void(bool)> callback;
};

}  // namespace tamberlode
