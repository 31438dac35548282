// Easing in the form (t, b, c, d), and a few curves through space.
//
// t is the time gone by, b the value at the start, c the whole change and d the duration. The time
// is not clamped.
#pragma once

#include "engine/core/vector.h"
#include "engine/motion/ease.h"

namespace tamberlode {

class CMathCurve {
public:
    // One of the engine's curves, called like a function: CMathCurve::CubicIn(t, b, c, d).
    struct Easing {
        Ease ease;

        float operator()(float t, float b, float c, float d) const {
            return c * Evaluate(ease, t / d) + b;
        }
    };

    static constexpr Easing Linear{Ease::Linear};
    static constexpr Easing QuadraticIn{Ease::InQuad};
    static constexpr Easing QuadraticOut{Ease::OutQuad};
    static constexpr Easing QuadraticInOut{Ease::InOutQuad};
    static constexpr Easing CubicIn{Ease::InCubic};
    static constexpr Easing CubicOut{Ease::OutCubic};
    static constexpr Easing CubicInOut{Ease::InOutCubic};
    static constexpr Easing QuarticIn{Ease::InQuart};
    static constexpr Easing QuarticOut{Ease::OutQuart};
    static constexpr Easing QuarticInOut{Ease::InOutQuart};
    static constexpr Easing QuinticIn{Ease::InQuint};
    static constexpr Easing QuinticOut{Ease::OutQuint};
    static constexpr Easing QuinticInOut{Ease::InOutQuint};
    static constexpr Easing BounceOut{Ease::OutBounce};

    static float ExponentialIn(float t, float b, float c, float d);
    static float ExponentialOut(float t, float b, float c, float d);
    // a is the amplitude, at least the whole change, and p the period; 0 gives the usual ones.
    static float ElasticOut(float t, float b, float c, float d, float a, float p);
    // Despite its name this does not swing: it is the exponential curve, in and out.
    static float ElasticInOut(float t, float b, float c, float d);
    // s is the overshoot; 0 gives the usual one.
    static float BackIn(float t, float b, float c, float d, float s);
    static float BackOut(float t, float b, float c, float d, float s);
    static float BackInOut(float t, float b, float c, float d, float s);

    // Through the first and the last point, for t from 0 to 1.
    static Vector3 Curve_Bezier3(Vector3 point1, Vector3 point2, Vector3 point3, float t);
    static Vector3 Curve_Bezier4(Vector3 point1, Vector3 point2, Vector3 point3, Vector3 point4,
                                 float t);
    // A hop that rises `heigh` above the start, then falls and bounces to rest on the end.
    static Vector3 Curve(Vector3 start, Vector3 end, float heigh, float rate);
};

}  // namespace tamberlode
