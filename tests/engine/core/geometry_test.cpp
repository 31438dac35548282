/*
 * Pins down the conventions for rotations and matrices: the axis order, the direction of turns in
 * degrees, and the order of scale, rotation and move.
 */
#include <gmock/gmock.h>

#include "engine/core/matrix.h"
#include "tests/support/near.h"

namespace tamberlode {
namespace {

TEST(Rotations, TurnAboutZThenXThenY) {
    EXPECT_THAT(Rotation::Euler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(Rotation::Euler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_THAT(Rotation::Euler({90, 90, 90}) * kRight, IsNear(kRight));
}

TEST(Rotations, EulerAnglesReadBack) {
    // In the last case x = 90 lines up the axes of y and z, so only a fixed choice between them
    // reads back the same.
    for (const Vector3 angles : {Vector3{0, 180, 0}, {30, 300, 10}, {350, 0, 249}, {90, 40, 0}}) {
        EXPECT_THAT(Rotation::Euler(angles).euler(), IsNear(angles, 0.02f));
    }
}

TEST(Matrices, ScaleThenRotateThenMoveAndCanBeUndone) {
    const Matrix place = Matrix::Place({1, 2, 3}, Rotation::Euler({0, 90, 0}), {2, 1, 5});
    // (0, 0, 1) is scaled to (0, 0, 5), turned to (5, 0, 0) and moved to (6, 2, 3).
    EXPECT_THAT(place.Point(kForward), IsNear({6, 2, 3}));
    EXPECT_THAT(place.inverse()->Point({6, 2, 3}), IsNear(kForward));
    EXPECT_EQ(Matrix::Place({}, {}, {1, 0, 1}).inverse(), std::nullopt);
}

}  // namespace
}  // namespace tamberlode
