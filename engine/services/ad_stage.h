// Where the videos of all three ad stand-ins play: on a card that the player watches out or skips,
// or, for the driver and the tests, not at all. An outcome never arrives within the call that
// asked.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/describe.h"

namespace tamberlode {

enum class VideoOutcome { Failed, Skipped, Finished };
DESCRIBE_ENUM(VideoOutcome, Failed, Skipped, Finished)

// With any script but Card, a video ends so in the next frame. With None, no service has a video.
enum class VideoScript { Card, Finished, Skipped, Failed, None };
DESCRIBE_ENUM(VideoScript, Card, Finished, Skipped, Failed, None)

namespace ad_stage {

void SetScript(VideoScript script);

// For the stand-ins.
bool hasVideos();
// A video asked for while the card shows another fails.
void Play(Callback<void(VideoOutcome)> ended);
// Raises a service's event in the next frame, as a real service would.
void Post(Callback<void()> event);

// For the services.
void Step();

}  // namespace ad_stage
}  // namespace tamberlode
