// The stand-in for the mediated ad service. It has a standard rewarded video and demand-only ones,
// named by instance. Once it is started, they are ready for as long as the settings say so. Events
// come in a later frame. Its banner has nothing to see.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace tamberlode::mediated_ads {

// A video that is watched out raises opened, started, ended, rewarded and closed; a skipped one
// only opened, started and closed. The stand-in's videos cannot be clicked.
struct VideoEvents {
    Callback<void()> opened;
    Callback<void()> closed;
    Callback<void(bool available)> availabilityChanged;
    Callback<void()> started;
    Callback<void()> ended;
    Callback<void()> rewarded;
    Callback<void()> showFailed;
    Callback<void()> clicked;
};

VideoEvents& standardEvents();
VideoEvents& demandOnlyEvents();

void SetClientSideCallbacks(bool on);
void TrackNetworkState(bool on);
void ValidateIntegration();
std::string advertiserId();

void StartDemandOnly(const std::string& appKey, const std::vector<std::string>& adUnits);

bool IsRewardedVideoReady();
void ShowRewardedVideo();
bool IsDemandOnlyVideoReady(const std::string& instanceId);
void ShowDemandOnlyVideo(const std::string& instanceId);

enum class BannerSize { Standard };
enum class BannerPosition { Bottom };

void LoadBanner(BannerSize size, BannerPosition position);
void DisplayBanner();
void HideBanner();
bool isBannerDisplayed();

}  // namespace tamberlode::mediated_ads
