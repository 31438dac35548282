// Turns the events of the mediated ad service into one answer: watched or not. A demand-only video
// counts as watched however early it is closed, and one that fails to show is never answered.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace tamberlode {

class ISADManager final : public Object {
public:
    static constexpr char REWARDED_INSTANCE_ID[] = "0";

    static ISADManager& instance();
    static const std::string& appKey();

    void InitEvent();
    void InitSdk();

    bool IsADAvailable() const;
    // Without a video the callback is kept, and not called.
    void ShowDemandOnlyRewardedVideo(Callback<void(bool watched)> answer);
    // The same for the standard rewarded video.
    void ShowRewardedVideoButtonClicked(Callback<void(bool watched)> answer);

    void ShowBanner();
    void CloseBanner();

    // What the service last said of its standard video.
    bool hasAD = false;

private:
    ISADManager() = default;

    void Answer(bool watched);

    Callback<void(bool)> callback;
};

}  // namespace tamberlode
