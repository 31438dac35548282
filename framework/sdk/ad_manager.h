// The one way to offer a rewarded video, over three ad services. It grants nothing: the caller
// does, when its callback is told that the video was watched.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace tamberlode {

class ADManager {
public:
    static ADManager& instance();

    void Init();
    bool IsRewardedVideoAvailable() const;

    // The callback comes 0.3 s after the service's answer, perhaps in another scene, so give it an
    // owner. When the mediated service fails to show its video, it never comes.
    void ShowRewardVideo(const Callback<void(bool watched)>& callback);
    // From the request until its answer, or until it is known that none will come.
    bool isAnswerPending() const { return _isAnswerPending; }

    std::string gameId;
    bool testMode = false;
    std::string placementId = "rewardedVideo";

private:
    ADManager();

    bool _isAnswerPending = false;
};

}  // namespace tamberlode
