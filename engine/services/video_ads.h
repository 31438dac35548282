// The stand-in for the video-ad service with placements. Once it is started, every placement is
// ready for as long as the settings say so.
#pragma once

#include <optional>
#include <string>

#include "engine/services/ad_stage.h"

namespace tamberlode::video_ads {

struct Content {
    void Show(Callback<void(VideoOutcome)> completed) const;
};

void Start(const std::string& gameId, bool testMode);
bool IsReady(const std::string& placement);

// None unless the placement is ready.
std::optional<Content> GetContent(const std::string& placement);

}  // namespace tamberlode::video_ads
