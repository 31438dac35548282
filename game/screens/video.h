// How screens ask for a rewarded video.
#pragma once

#include "engine/scene/component.h"
#include "framework/sdk/ad_manager.h"

namespace tamberlode::video {

inline bool IsAvailable() {
    return ADManager::instance().IsRewardedVideoAvailable();
}

// Answers whether it asked: while the last answer is pending, it does not. The answer is dropped if
// the asker is gone by then, or is in a window that has begun to close or a scene that is leaving.
bool Ask(Component& asker, const Callback<void(bool watched)>& answer);

}  // namespace tamberlode::video
