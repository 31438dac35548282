// The stand-in for the mobile ad network. Its ads are objects that load and then show once. Their
// events come in a later frame, and end with the ad. A load succeeds when the network has been
// started and the settings say that it is ready. Only the rewarded ad has anything to see.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/services/ad_stage.h"

namespace tamberlode::ad_network {

void SetPauseInBackgroundOnIos(bool pause);
void Start(const std::string& appId);

struct AdRequest {
    bool childDirected = true;
};

struct LoadFailure {
    std::string message;
    std::string text;  // the event as a whole
};

struct Reward {
    int amount = 1;
    std::string type = "Reward";
};

class Ad : public Object {
public:
    explicit Ad(std::string unitId) : _unitId(std::move(unitId)) {}

    void Load(const AdRequest& request);
    bool isLoaded() const { return _loaded && ad_stage::hasVideos(); }

    Callback<void()> onLoaded;
    Callback<void(const LoadFailure&)> onFailedToLoad;
    Callback<void()> onOpening;
    Callback<void()> onClosed;
    Callback<void()> onLeavingApplication;  // never here: the stand-in's ads lead nowhere

protected:
    // Uses the loaded ad up. False when there is none.
    bool Open();

private:
    void FinishLoading();

    std::string _unitId;
    bool _loaded = false;
};

class Banner final : public Ad {
public:
    enum class Size { Smart };
    enum class Position { Top };

    Banner(std::string unitId, Size, Position) : Ad(std::move(unitId)) {}
};

class Interstitial final : public Ad {
public:
    using Ad::Ad;

    void Show();
};

class RewardedAd final : public Ad {
public:
    using Ad::Ad;

    void Show();

    Callback<void(const std::string& message)> onFailedToShow;
    Callback<void(const Reward&)> onEarnedReward;  // comes before onClosed

private:
    void End(VideoOutcome outcome);
};

}  // namespace tamberlode::ad_network
