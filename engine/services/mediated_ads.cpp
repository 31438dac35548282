/*
 * Plays rewarded videos through the ad stage and reports them as events. The standard and
 * demand-only videos share one readiness and one way to show; only the set of handlers differs.
 * The banner is just two flags.
 */
#include "engine/services/mediated_ads.h"

#include "engine/services/ad_stage.h"
#include "engine/services/settings.h"

namespace tamberlode::mediated_ads {
namespace {

bool servesVideos = false;
bool bannerLoaded = false;
bool bannerDisplayed = false;

void Show(const VideoEvents& events) {
    // Posted rather than called, so that a refusal also arrives after the caller has returned.
    if (!IsRewardedVideoReady()) return ad_stage::Post(events.showFailed);
    // The handlers are captured by value, as they stand when the video is asked for.
    ad_stage::Play([events](VideoOutcome outcome) {
        if (outcome == VideoOutcome::Failed) return events.showFailed();
        events.opened();
        events.started();
        if (outcome == VideoOutcome::Finished) {
            events.ended();
            events.rewarded();
        }
        events.closed();
    });
}

}  // namespace

VideoEvents& standardEvents() {
    static VideoEvents events;
    return events;
}

VideoEvents& demandOnlyEvents() {
    static VideoEvents events;
    return events;
}

// These concern a real service's servers, and the stand-in has none.
void SetClientSideCallbacks(bool) {}
void TrackNetworkState(bool) {}
void ValidateIntegration() {}

std::string advertiserId() {
    return "00000000-0000-0000-0000-000000000000";
}

void StartDemandOnly(const std::string&, const std::vector<std::string>& adUnits) {
    // Starting again without this unit turns the videos off.
    servesVideos = std::find(adUnits.begin(), adUnits.end(), "rewardedvideo") != adUnits.end();
    // Readiness and handlers are looked up when the event runs, so handlers set just after this
    // call are still told.
    ad_stage::Post([] {
        standardEvents().availabilityChanged(IsRewardedVideoReady());
        demandOnlyEvents().availabilityChanged(IsRewardedVideoReady());
    });
}

bool IsRewardedVideoReady() {
    // Worked out on each call, so a change of settings or script counts at once.
    return servesVideos && settings().mediatedAds.ready && ad_stage::hasVideos();
}

void ShowRewardedVideo() {
    Show(standardEvents());
}

bool IsDemandOnlyVideoReady(const std::string&) {
    return IsRewardedVideoReady();
}

void ShowDemandOnlyVideo(const std::string&) {
    Show(demandOnlyEvents());
}

void LoadBanner(BannerSize, BannerPosition) {
    bannerLoaded = true;
}

void DisplayBanner() {
    // Displaying before loading shows nothing and is not remembered. Once loaded, a hidden banner
    // can be displayed again without another load.
    bannerDisplayed = bannerLoaded;
}

void HideBanner() {
    bannerDisplayed = false;
}

bool isBannerDisplayed() {
    return bannerDisplayed;
}

}  // namespace tamberlode::mediated_ads
