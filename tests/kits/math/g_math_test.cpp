// The random cases lie on a small lattice, where repeated and collinear points are common and the
// plain answers are exact.
#include "kits/math/g_math.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"

namespace tamberlode {
namespace {

using Points = std::vector<Vector2>;

Points LatticePoints(RandomSource& random, int count) {
    Points points(count);
    for (Vector2& point : points) {
        point.x = static_cast<float>(random.Range(0, 6));
        point.y = static_cast<float>(random.Range(0, 6));
    }
    return points;
}

// A cross product of 0 puts the point on the line, and a dot product of at most 0 puts it between
// the ends or on one of them. When a equals b, only that very point passes.
bool OnSegment(Vector2 a, Vector2 b, Vector2 point) {
    return GMath::ConvexPointCross(a, b, point) == 0 && (a - point).Dot(b - point) <= 0;
}

// Solves a + t * (b - a) = c + u * (d - c) for t and u. The segments meet when both lie in 0 to 1,
// ends included.
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float slant = GMath::LineCrossProduct(b - a, d - c);
    // Parallel segments, or one without length, would divide by zero below. They meet exactly when
    // an end of one lies on the other.
    if (slant == 0) {
        return OnSegment(a, b, c) || OnSegment(a, b, d) || OnSegment(c, d, a) || OnSegment(c, d, b);
    }
    const float t = GMath::LineCrossProduct(c - a, d - c) / slant;
    const float u = GMath::LineCrossProduct(c - a, b - a) / slant;
    return t == Clamp01(t) && u == Clamp01(u);
}

// Adds up the angles under which the edges are seen.
bool WindsAround(const Points& polygon, Vector2 point) {
    float angle = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i] - point;
        const Vector2 b = polygon[(i + 1) % polygon.size()] - point;
        // Must come first: from a point on an edge the two ends lie in opposite directions or at
        // the point itself, and the angle would say nothing about the side.
        if (OnSegment(a, b, {})) return true;
        angle += std::atan2(GMath::LineCrossProduct(a, b), a.Dot(b));
    }
    // The sum is a whole number of turns apart from rounding. An odd number means inside, so a
    // point that the polygon circles twice counts as outside.
    return std::lround(angle / (2 * kPi)) % 2 != 0;
}

bool AllOnTheLeft(const Points& points, Vector2 a, Vector2 b) {
    return std::all_of(points.begin(), points.end(),
                       [&](Vector2 point) { return GMath::ConvexPointCross(a, b, point) >= 0; });
}

TEST(GMath, TellsTheSideOfALineWithATolerance) {
    using enum GMath::LinePointSide;
    EXPECT_EQ(GMath::CheckLinePointSide({0, 0}, {1, 0}, {0.5f, 1}), LEFT_SIDE);
    EXPECT_EQ(GMath::CheckLinePointSide({0, 0}, {1, 0}, {0.5f, -1}), RIGHT_SIDE);
    // A point this close to the line counts as on it, although its cross product is not 0.
    EXPECT_EQ(GMath::CheckLinePointSide({0, 0}, {1, 0}, {0.5f, 1e-6f}), ON_LINE);
}

TEST(GMath, SegmentsMeetOnlyWhereTheyShareAPoint) {
    RandomSource random(1);
    for (int round = 0; round < 5000; ++round) {
        const Points p = LatticePoints(random, 4);
        const bool meet = SegmentsMeet(p[0], p[1], p[2], p[3]);
        // Starts away from the origin, because without a meeting Intersection has to reset the
        // point to zero, which the check of at.length() below would otherwise miss.
        Vector2 at{9, 9};
        ASSERT_EQ(GMath::CheckLineCross(p[0], p[1], p[2], p[3]), meet) << round;
        ASSERT_EQ(GMath::Intersection(p[0], p[1], p[2], p[3], at), meet) << round;
        // Where they meet, the point must lie on both segments. The distances are squared, so 1e-8
        // allows an error of about 1e-4.
        const float off = meet ? GMath::DistancePointToLine(p[0], p[1], at) +
                                     GMath::DistancePointToLine(p[2], p[3], at)
                               : at.length();
        ASSERT_NEAR(off, 0, 1e-8) << round;
    }
}

TEST(GMath, AnEndCountsWhenItNearlyTouchesTheOtherSegment) {
    Vector2 at;
    EXPECT_FALSE(GMath::Intersection({0, 0}, {1, 0}, {5, 0}, {5, 1}, at));
    // The first segment is very short, and the tolerance must not stretch it to an end that is 0.5
    // away.
    EXPECT_FALSE(GMath::Intersection({0, 0}, {0.01f, 0}, {0, 0.5f}, {0, 1}, at));
    // The end lies 0.005 above the first segment and still counts. The point reported is that end
    // itself.
    EXPECT_TRUE(GMath::Intersection({0, 0}, {1, 0}, {0.5f, 0.005f}, {0.5f, 1}, at));
    EXPECT_EQ(at, (Vector2{0.5f, 0.005f}));
}

TEST(GMath, MeasuresTheSquaredDistanceToASegment) {
    // Above the middle the distance is 3, squared 9. Before the start it is measured to that end,
    // 1 + 1 = 2, and beyond the other end 4 + 1 = 5. A segment without length acts as a point.
    EXPECT_EQ(GMath::DistancePointToLine({0, 0}, {2, 0}, {1, 3}), 9);
    EXPECT_EQ(GMath::DistancePointToLine({0, 0}, {2, 0}, {-1, 1}), 2);
    EXPECT_EQ(GMath::DistancePointToLine({0, 0}, {2, 0}, {4, 1}), 5);
    EXPECT_EQ(GMath::DistancePointToLine({1, 1}, {1, 1}, {1, 3}), 4);
}

TEST(GMath, APolygonHoldsWhatIsInOrOnIt) {
    EXPECT_TRUE(GMath::PointInPolygon(Points{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0, 2}));
    // The horizontal line through the point passes exactly through the corner 2, 2, which a count
    // of crossed edges must not take twice or miss.
    EXPECT_FALSE(GMath::PointInPolygon(Points{{4, 4}, {2, 2}, {1, 0}, {3, 1}}, {4, 2}));
    RandomSource random(2);
    for (int round = 0; round < 5000; ++round) {
        // Gives polygons of 0 to 8 points, so empty ones, single points and plain segments are
        // tested too.
        const Points polygon = LatticePoints(random, round % 9);
        const Vector2 point = LatticePoints(random, 1)[0];
        ASSERT_EQ(GMath::PointInPolygon(polygon, point), WindsAround(polygon, point)) << round;
    }
}

TEST(GMath, RectanglesCollideWhenEdgesCrossOrOneHoldsTheOther) {
    RandomSource random(3);
    const auto anyRect = [&random] {
        const Vector2 corner{random.Range(0.0f, 6.0f), random.Range(0.0f, 6.0f)};
        const Vector2 side{random.Range(0.5f, 3.0f), random.Range(-3.0f, 3.0f)};
        // Turns the side by a quarter, so the corners form a true rectangle. The side is at least
        // 0.5 wide, which keeps the rectangle from shrinking to a point.
        const Vector2 across = Vector2{-side.y, side.x} * random.Range(0.2f, 2.0f);
        return Points{corner, corner + side, corner + side + across, corner + across};
    };
    for (int round = 0; round < 1000; ++round) {
        const Points a = anyRect();
        const Points b = anyRect();
        // One corner of each is enough: when no edges cross, a rectangle lies either wholly inside
        // the other or wholly outside it.
        bool collide = WindsAround(a, b[0]) || WindsAround(b, a[0]);
        for (int i = 0; i < 16; ++i) {
            // Runs through the 16 pairs of edges: i = 7 takes edge 1 of a and edge 3 of b, which
            // closes back to corner 0.
            collide |= SegmentsMeet(a[i / 4], a[(i / 4 + 1) % 4], b[i % 4], b[(i + 1) % 4]);
        }
        ASSERT_EQ(GMath::IsRectCollide({a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}), collide)
            << round;
    }
}

TEST(GMath, SortsAroundTheLowestPointWithTiesByX) {
    // Two points share the lowest y, and 1, 0 goes first for its smaller x. Seen from there, 2, 1
    // and 3, 2 lie in the same direction and again go by x.
    Points points{{0, 2}, {3, 2}, {1, 3}, {4, 0}, {2, 1}, {1, 0}};
    GMath::CCW(points);
    EXPECT_EQ(points, (Points{{1, 0}, {4, 0}, {2, 1}, {3, 2}, {1, 3}, {0, 2}}));
    GMath::CW(points);
    // This is not the plain reverse of the order above: 2, 1 still comes before 3, 2.
    EXPECT_EQ(points, (Points{{1, 0}, {0, 2}, {1, 3}, {2, 1}, {3, 2}, {4, 0}}));
}

TEST(GMath, TheHullKeepsPointsInLineWithTheLowest) {
    const std::pair<Points, Points> cases[]{
        {{{0, 1}, {0, 4}, {0, 0}, {0, 3}, {1, 3}}, {{0, 0}, {1, 3}, {0, 4}, {0, 3}, {0, 1}}},
        {{{0, 2}, {2, 0}, {1, 1}, {0, 2}}, {{2, 0}, {1, 1}, {0, 2}}},
        {{{1, 1}, {1, 1}}, {{1, 1}}},
        {{}, {}},
    };
    // The binding copies each case, so ConvexHull can work on a list of its own while the table
    // stays as it is.
    for (auto [points, hull] : cases) EXPECT_EQ(GMath::ConvexHull(points), hull);
}

TEST(GMath, TheHullIsEveryOuterPointOnceCounterClockwise) {
    RandomSource random(4);
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        const Points points = LatticePoints(random, random.Range(4, 16));
        Points scratch = points;
        const Points hull = GMath::ConvexHull(scratch);
        for (const Vector2 point : points) {
            // A point is outer when a line from it through another point has all points on its
            // left or on it. Points in the middle of a hull edge therefore count as well, and
            // repeated ones must appear once.
            const bool outer = std::any_of(points.begin(), points.end(), [&](Vector2 other) {
                return other != point && AllOnTheLeft(points, point, other);
            });
            ASSERT_EQ(std::count(hull.begin(), hull.end(), point), outer);
            // The hull has to start at the point that ConvexCompare1 puts first.
            ASSERT_LE(GMath::ConvexCompare1(hull[0], point), 0);
        }
        for (std::size_t i = 0; i < hull.size(); ++i) {
            // Having all points on the left of each edge, including the closing one, also proves
            // the counterclockwise order.
            ASSERT_TRUE(AllOnTheLeft(points, hull[i], hull[(i + 1) % hull.size()]));
        }
    }
}

}  // namespace
}  // namespace tamberlode
