/*
 * Adds what a bare Easing does not cover: exponential curves with pinned ends, back and elastic
 * curves with adjustable shape, Bezier points and a bouncing hop. The scalar functions scale a
 * curve of t / d by c and add b, while those in space blend points with Lerp.
 */
#include "kits/math/math_curve.h"

namespace tamberlode {
namespace {

constexpr float kEndTolerance = 1e-5f;
constexpr float kRisingShare = 0.35f;  // of a hop

float Back(Ease ease, float progress, float overshoot) {
    return Evaluate(ease, progress, overshoot == 0 ? kUsualOvershoot : overshoot);
}

}  // namespace

float CMathCurve::ExponentialIn(float t, float b, float c, float d) {
    // Gives b itself at the start, without asking the curve.
    return t == 0 ? b : Easing{Ease::InExpo}(t, b, c, d);
}

float CMathCurve::ExponentialOut(float t, float b, float c, float d) {
    return t == d ? b + c : Easing{Ease::OutExpo}(t, b, c, d);
}

float CMathCurve::ElasticOut(float t, float b, float c, float d, float a, float p) {
    if (t == 0) return b;
    const float progress = t / d;
    // The swing still has a factor of 2^-10 at the end, so the last step is set to the exact
    // target.
    if (std::abs(progress - 1) < kEndTolerance) return b + c;

    const float period = p == 0 ? d * kElasticPeriod : p;
    const bool tooSmall = a == 0 || a < std::abs(c);
    const float amplitude = tooSmall ? c : a;
    // An amplitude below the change would put c / a outside the range of asin. Either phase makes
    // the swing start at -c, which cancels the added c and leaves b at time 0.
    const float phase = tooSmall ? kPi / 2 : std::asin(c / a);
    return amplitude * std::exp2(-10 * progress) * std::sin(2 * kPi * t / period - phase) + c + b;
}

float CMathCurve::ElasticInOut(float t, float b, float c, float d) {
    return t == 0 ? b : Easing{Ease::InOutExpo}(t, b, c, d);
}

float CMathCurve::BackIn(float t, float b, float c, float d, float s) {
    return c * Back(Ease::InBack, t / d, s) + b;
}

float CMathCurve::BackOut(float t, float b, float c, float d, float s) {
    return c * Back(Ease::OutBack, t / d, s) + b;
}

float CMathCurve::BackInOut(float t, float b, float c, float d, float s) {
    return c * Back(Ease::InOutBack, t / d, s) + b;
}

Vector3 CMathCurve::Curve_Bezier3(Vector3 point1, Vector3 point2, Vector3 point3, float t) {
    // Blending the two blends gives the curve: at t = 0.5 the points weigh 1/4, 1/2 and 1/4.
    return LerpUnclamped(LerpUnclamped(point1, point2, t), LerpUnclamped(point2, point3, t), t);
}

Vector3 CMathCurve::Curve_Bezier4(Vector3 point1, Vector3 point2, Vector3 point3, Vector3 point4,
                                  float t) {
    return LerpUnclamped(Curve_Bezier3(point1, point2, point3, t),
                         Curve_Bezier3(point2, point3, point4, t), t);
}

Vector3 CMathCurve::Curve(Vector3 start, Vector3 end, float heigh, float rate) {
    if (rate > 1) return end;
    const float top = start.y + heigh;
    // x and z keep this straight path, and y is replaced. At rate 0.35 the cubic is at 0.35 / 0.5
    // = 0.7, a height of 1 - 0.3^3 = 0.973 of the rise; the bounce then takes the remaining 0.65.
    Vector3 position = Lerp(start, end, rate);
    // The rise is paced to take half of the hop, and is cut short just below the top.
    position.y = rate <= kRisingShare
                     ? Lerp(start.y, top, CubicOut(rate, 0, 1, 0.5f))
                     : Lerp(top, end.y, BounceOut(rate - kRisingShare, 0, 1, 1 - kRisingShare));
    return position;
}

}  // namespace tamberlode
