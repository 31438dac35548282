/*
 * Tests the easing curves, the Bezier curves, the hop and the polar coordinates against values
 * worked out beforehand. Points are compared through IsAt, which allows for rounding. The easings
 * share one table and are sampled at both ends and at two times between.
 */
#include <gmock/gmock.h>

#include "kits/math/math_curve.h"
#include "kits/math/polar.h"

namespace tamberlode {
namespace {

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return (arg - Vector3(x, y, z)).length() < 1e-4f;
}

TEST(MathCurve, EasingsRunFromTheStartValueByTheChange) {
    using C = CMathCurve;
    using Function = std::function<float(float, float, float, float)>;
    // Binds the extra parameters of a curve, so that it fits the four-argument Function of the
    // table.
    const auto with = [](auto curve, auto... more) -> Function {
        return [=](float t, float b, float c, float d) { return curve(t, b, c, d, more...); };
    };
    const struct {
        Function curve;
        float atQuarter;
        float atThreeQuarters;
    } cases[]{
        {C::Linear, 0.25f, 0.75f},
        {C::QuadraticIn, 0.0625f, 0.5625f},
        {C::CubicOut, 0.578125f, 0.984375f},
        {C::QuarticInOut, 0.03125f, 0.96875f},
        {C::QuinticIn, 0.000977f, 0.237305f},
        {C::BounceOut, 0.472656f, 0.972656f},
        {C::ExponentialIn, 0.005524f, 0.176777f},
        {C::ExponentialOut, 0.823223f, 0.994476f},
        {C::ElasticInOut, 0.015625f, 0.984375f},
        {with(C::ElasticOut, 0, 0), 0.911612f, 1.005524f},
        {with(C::ElasticOut, 20, 4), 1.306186f, 0.990432f},
        {with(C::BackIn, 0), -0.064137f, 0.18259f},
        {with(C::BackOut, 3), 1, 1.125f},
        {with(C::BackInOut, 2), -0.128125f, 1.128125f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        EXPECT_NEAR(test.curve(0, 5, 10, 4), 5, 1e-4);
        // The table holds shares of the change: QuadraticIn gives 5 + 10 * 0.0625 = 5.625 at time
        // 1 of 4. Shares below 0 or above 1 are overshoots, which must not be clamped.
        EXPECT_NEAR(test.curve(1, 5, 10, 4), 5 + 10 * test.atQuarter, 1e-4);
        EXPECT_NEAR(test.curve(3, 5, 10, 4), 5 + 10 * test.atThreeQuarters, 1e-4);
        EXPECT_NEAR(test.curve(4, 5, 10, 4), 15, 1e-4);
    }
}

TEST(MathCurve, BeziersWeighTheirPoints) {
    // At 0.25 the weights are 9/16, 6/16 and 1/16, so with one point on each axis every coordinate
    // shows one weight.
    EXPECT_THAT(CMathCurve::Curve_Bezier3(kRight * 16, kUp * 16, kForward * 16, 0.25f),
                IsAt(9, 6, 1));
    // The weights are 27, 27, 9 and 1 of 64. The first point is the origin and adds nothing.
    EXPECT_THAT(CMathCurve::Curve_Bezier4({}, kRight * 64, kUp * 64, kForward * 64, 0.25f),
                IsAt(27, 9, 1));
}

TEST(MathCurve, AHopRisesThenBouncesOntoItsEnd) {
    const auto hop = [](float rate) { return CMathCurve::Curve({0, 1, 0}, {10, 3, 20}, 10, rate); };
    EXPECT_THAT(hop(-1), IsAt(0, 1, 0));
    // Sideways the hop is even, 0.35 of 10 and of 20, while the height rises well above both ends.
    // Rates outside 0 to 1 stay at the nearer end.
    EXPECT_THAT(hop(0.35f), IsAt(3.5f, 10.73f, 7));
    EXPECT_THAT(hop(0.675f), IsAt(6.75f, 4.875f, 13.5f));
    EXPECT_THAT(hop(1), IsAt(10, 3, 20));
    EXPECT_THAT(hop(1.5f), IsAt(10, 3, 20));
}

TEST(Polar, ConvertsBothWaysAndTurnsTheShortWay) {
    EXPECT_THAT(Polar(2, 90, 90).GetPos(), IsAt(0, 0, 2));
    EXPECT_THAT(Polar(Vector3{-1, -2, 3}).GetPos(), IsAt(-1, -2, 3));

    const Polar from(1, 10, 350);
    const Polar to(3, 350, 30);
    // From 350 to 30 the short way is +40, so half of it gives 370, which is not brought back
    // below 360. From 10 to 350 it is -20, which gives 0.
    const Polar middle = Polar::Lerp(from, to, 0.5f);
    EXPECT_THAT((Vector3{middle.d, middle.v, middle.h}), IsAt(2, 0, 370));
    // The rate 4 is held at 1, so the turn ends at 350 + 40.
    EXPECT_FLOAT_EQ(Polar::Lerp(from, to, 4).h, 390);
}

}  // namespace
}  // namespace tamberlode
