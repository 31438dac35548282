/*
 * Offers video content once Start has run, while the settings and the ad stage allow it. Ids, test
 * mode and placement names are disregarded, and the content only passes its callback on to the ad
 * stage.
 */
#include "engine/services/video_ads.h"

#include "engine/services/settings.h"

namespace tamberlode::video_ads {
namespace {

bool started = false;

}  // namespace

void Content::Show(Callback<void(VideoOutcome)> completed) const {
    ad_stage::Play(std::move(completed));
}

void Start(const std::string&, bool) {
    started = true;
}

bool IsReady(const std::string&) {
    return started && settings().videoAds.ready && ad_stage::hasVideos();
}

std::optional<Content> GetContent(const std::string& placement) {
    return IsReady(placement) ? std::optional(Content()) : std::nullopt;
}

}  // namespace tamberlode::video_ads
