// The animation system's easing curves. Most are the engine's; the Expo ones are a variant that
// starts without a jump, and so InExpo and OutInExpo stop a little short of the end.
#pragma once

#include "engine/core/describe.h"

namespace tamberlode {

// clang-format off
enum class InterpType {
    Default, Linear,
    InBack, OutBack, InOutBack, OutInBack,
    InQuad, OutQuad, InoutQuad,
    InCubic, OutCubic, InoutCubic, OutInCubic,
    InQuart, OutQuart, InOutQuart, OutInQuart,
    InQuint, OutQuint, InOutQuint, OutInQuint,
    InSine, OutSine, InOutSine, OutInSine,
    InExpo, OutExpo, InOutExpo, OutInExpo,
    OutBounce, InBounce, InOutBounce, OutInBounce,
};
// clang-format on
DESCRIBE_ENUM(InterpType, Default, Linear, InBack, OutBack, InOutBack, OutInBack, InQuad, OutQuad,
              InoutQuad, InCubic, OutCubic, InoutCubic, OutInCubic, InQuart, OutQuart, InOutQuart,
              OutInQuart, InQuint, OutQuint, InOutQuint, OutInQuint, InSine, OutSine, InOutSine,
              OutInSine, InExpo, OutExpo, InOutExpo, OutInExpo, OutBounce, InBounce, InOutBounce,
              OutInBounce)

// The value at a progress from 0 to 1. A curve that does not exist gives 0.
float Interpolate(InterpType curve, float from, float to, float progress);

}  // namespace tamberlode
