// EXPECT_THAT(vector, IsNear({1, 2, 3})).
#pragma once

#include <gmock/gmock.h>

#include "engine/core/vector.h"

namespace tamberlode {

// The tolerance bounds the length of the whole difference, not each axis: being 0.0008 off in both
// x and y makes about 0.00113, which fails at 1e-3.
MATCHER_P2(IsWithin, tolerance, expected, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ") against ("
                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
    return (arg - expected).length() <= tolerance;
}

inline auto IsNear(Vector3 expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

}  // namespace tamberlode
