// The services as a Linux program has them, with a window or without.
#pragma once

#include "engine/services/launch.h"

namespace tamberlode {

// services::Start, with HTTP through libcurl and the assets found from the program's own place.
// Unless the options say otherwise, the persistent folder is "tamberlode" in the user's XDG data
// folder and the language is the locale's.
void StartNativeServices(LaunchOptions options, audio::Output sound);

}  // namespace tamberlode
