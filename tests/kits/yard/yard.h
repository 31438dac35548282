// A tiled yard with towers, seen through a camera rig: the scene in which the kits are tried.
#pragma once

#include "engine/services/launch.h"

namespace tamberlode {

void RegisterYardTypes();

// For a Player, on a screen of 540 by 960.
LaunchOptions YardOptions();

}  // namespace tamberlode
