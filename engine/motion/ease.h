// Easing curves. Each maps progress from 0 to 1 onto a value that starts at 0 and ends at 1.
#pragma once

#include "engine/core/describe.h"

namespace tamberlode {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
              OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
              InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
              InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

constexpr float kUsualOvershoot = 1.70158f;  // swings back by a tenth
constexpr float kElasticPeriod = 0.3f;

// Progress is not clamped. Only the Back curves overshoot.
float Evaluate(Ease ease, float progress, float overshoot = kUsualOvershoot);

}  // namespace tamberlode
