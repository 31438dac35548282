// Runs the real frame loop at 60 frames a second of virtual time.
#pragma once

#include <cmath>

#include "engine/platform/frame_loop.h"

namespace tamberlode {

inline void RunFrames(long count = 1) {
    while (count-- > 0) RunFrame(1.0 / 60);
}

inline void RunSeconds(double seconds) {
    RunFrames(std::lround(seconds * 60));
}

}  // namespace tamberlode
