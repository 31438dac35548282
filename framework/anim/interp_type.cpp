/*
 * Blends between two values along an easing curve. Interpolate finds the curve in a table by its
 * enum value, Shape turns the progress into a share of the way, and that share blends the two
 * ends. A curve with two eases plays each at half size, one after the other.
 */
#include "framework/anim/interp_type.h"

#include <iterator>

#include "engine/core/math.h"
#include "engine/motion/ease.h"

namespace tamberlode {
namespace {

// The static_assert below the table catches a missing entry, but not two entries in the wrong
// order.
struct Curve {
    Ease first;
    std::optional<Ease> second = {};  // for a curve of two halves
};

// In the order of InterpType.
// clang-format off
constexpr Curve kCurves[] = {
    {Ease::Linear}, {Ease::Linear},
    {Ease::InBack}, {Ease::OutBack}, {Ease::InOutBack}, {Ease::OutBack, Ease::InBack},
    {Ease::InQuad}, {Ease::OutQuad}, {Ease::InOutQuad},
    {Ease::InCubic}, {Ease::OutCubic}, {Ease::InOutCubic}, {Ease::OutCubic, Ease::InCubic},
    {Ease::InQuart}, {Ease::OutQuart}, {Ease::InOutQuart}, {Ease::OutQuart, Ease::InQuart},
    {Ease::InQuint}, {Ease::OutQuint}, {Ease::InOutQuint}, {Ease::OutQuint, Ease::InQuint},
    {Ease::InSine}, {Ease::OutSine}, {Ease::InOutSine}, {Ease::OutSine, Ease::InSine},
    {Ease::InExpo}, {Ease::OutExpo}, {Ease::InOutExpo}, {Ease::OutExpo, Ease::InExpo},
    {Ease::OutBounce}, {Ease::InBounce}, {Ease::InOutBounce}, {Ease::OutBounce, Ease::InBounce},
};
// clang-format on
static_assert(std::size(kCurves) == static_cast<std::size_t>(InterpType::OutInBounce) + 1);

// About 2 to the power of -10, by which the engine's Expo curves jump at one end.
constexpr float kExpoJump = 0.001f;

// Takes the jump out of the Expo eases: just above 0, InExpo gives about 0.00098 - 0.001, so
// nearly 0, but at 1 it gives 0.999.
float Shape(Ease ease, float progress) {
    const float plain = Evaluate(ease, progress);
    switch (ease) {
        case Ease::Linear: return Clamp01(plain);
        case Ease::InExpo: return progress == 0 ? 0 : plain - kExpoJump;
        case Ease::OutExpo: return progress == 1 ? 1 : plain * (1 + kExpoJump);
        case Ease::InOutExpo:
            if (progress == 0 || progress == 1) return progress;
            return progress < 0.5f ? plain - kExpoJump / 2 : plain * (1 + kExpoJump / 2);
        default: return plain;
    }
}

float Shape(const Curve& curve, float progress) {
    if (!curve.second) return Shape(curve.first, progress);
    // OutInCubic at 0.25 takes OutCubic at 0.5, 0.875, and halves it to 0.4375; at 0.75 it takes
    // InCubic at 0.5, 0.125, and gives 0.5625.
    return progress < 0.5f ? Shape(curve.first, 2 * progress) / 2
                           : (1 + Shape(*curve.second, 2 * progress - 1)) / 2;
}

}  // namespace

float Interpolate(InterpType curve, float from, float to, float progress) {
    // A negative value becomes a huge index, so the one comparison below refuses it too.
    const auto index = static_cast<std::size_t>(curve);
    if (index >= std::size(kCurves)) return 0;
    const float share = Shape(kCurves[index], progress);
    // Rounding must not miss the end.
    return share == 1 ? to : LerpUnclamped(from, to, share);
}

}  // namespace tamberlode
