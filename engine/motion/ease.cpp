/*
 * Evaluates an easing curve from the "in" form of its family. Evaluate splits the enum value into
 * family and form, and derives the "out" and "in and out" forms by mirroring what EaseIn gives. It
 * depends on the order of the enumerators.
 */
#include "engine/motion/ease.h"

#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace tamberlode {
namespace {

// Dips below 0 before it rises, up to t = overshoot / (overshoot + 1), about 0.63 for the usual
// overshoot.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t, float period) {
    // The formula misses 0 slightly at the start, by about 0.0005 with a period of 0.3, so the
    // ends are returned exactly.
    if (t == 0 || t == 1) return t;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

// Four pieces of one parabola, on a scale where t = 1 is 2.75. Each later piece starts and ends at
// 1, so they join: at 2 the second gives 0.5 * 0.5 + 0.75 = 1.
float BounceOut(float t) {
    const auto arc = [t](float middle, float top) {
        const float fromMiddle = t * 2.75f - middle;
        return fromMiddle * fromMiddle + top;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The "in" curve of a family. Two of them are drawn a little wider when they are half of a pair.
float EaseIn(Ease family, float t, float overshoot, bool paired) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return t == 0 ? 0 : std::exp2(10 * (t - 1));
        // The maximum keeps progress beyond 1 from taking the root of a negative number.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::InBack: return Back(t, paired ? overshoot * 1.525f : overshoot);
        case Ease::InElastic: return Elastic(t, paired ? kElasticPeriod * 1.5f : kElasticPeriod);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: throw RangeError("No such easing curve");
    }
}

}  // namespace

float Evaluate(Ease ease, float progress, float overshoot) {
    if (ease == Ease::Linear) return progress;
    // After Linear the curves come in threes: in, out, in and out.
    const int form = (static_cast<int>(ease) - 1) % 3;
    // OutQuad is 5, so its form is (5 - 1) % 3 = 1 and its family 5 - 1 = 4, which is InQuad.
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(family, progress, overshoot, false);
    if (form == 1) return 1 - EaseIn(family, 1 - progress, overshoot, false);
    // Each half runs the curve at double speed and half height: InOutQuad gives 0.125 at 0.25 and
    // 0.875 at 0.75.
    return progress < 0.5f ? EaseIn(family, 2 * progress, overshoot, true) / 2
                           : 1 - EaseIn(family, 2 - 2 * progress, overshoot, true) / 2;
}

}  // namespace tamberlode
