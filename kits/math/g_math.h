// Geometry in the plane, with y pointing up. Segments and shapes include their ends and edges.
//
// CW, CCW and ConvexHull set the pivot that the angular comparisons share, so they belong to one
// thread. All the rest is pure.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/vector.h"

namespace tamberlode {

class GMath {
public:
    enum class LinePointSide { ON_LINE, LEFT_SIDE, RIGHT_SIDE };
    // A rectangle at any angle: its corners in order, either way round.
    using Corners = std::array<Vector2, 4>;

    static constexpr float EPSILON = 1e-5f;
    static inline Vector2 _TempConvexFirst;

    static bool IsEqualZero(float x) { return std::abs(x) <= EPSILON; }
    static bool IsEqualZero(Vector2 p) { return IsEqualZero(p.x) && IsEqualZero(p.y); }
    static float LineCrossProduct(Vector2 p1, Vector2 p2) { return p1.x * p2.y - p1.y * p2.x; }
    // Positive when the way from a through b to c turns left.
    static float ConvexPointCross(Vector2 a, Vector2 b, Vector2 c) {
        return LineCrossProduct(b - a, c - a);
    }
    static float ManHattanDistance(Vector2 a, Vector2 b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y);
    }

    // Between space and the ground plane.
    static Vector2 PauseVec3ToVec2(Vector3 v) { return {v.x, v.z}; }
    static Vector3 PauseVec2ToVec3(Vector2 v) { return {v.x, 0, v.y}; }

    static LinePointSide CheckLinePointSide(Vector2 start, Vector2 end, Vector2 point);
    static bool CheckLineCross(Vector2 sp1, Vector2 ep1, Vector2 sp2, Vector2 ep2);
    // Where segment a-b meets segment c-d; (0, 0) when it does not. An end that lies on the other
    // segment, to within 0.01, is the answer itself: first c, then d, a and b.
    static bool Intersection(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& result);
    static Vector2 GetClosestPointInLine(Vector2 start, Vector2 end, Vector2 point);
    // The square of the distance to the segment.
    static float DistancePointToLine(Vector2 start, Vector2 end, Vector2 point);

    static bool IsRectCollide(const Corners& rect1, const Corners& rect2);
    // Half of that test: whether the two overlap along both edge directions of the first.
    static bool IsRectCollideSAT(const Corners& rect1, const Corners& rect2);
    // Both are 0 when there are no values.
    static void RectCollideGetMinMax(std::span<const float> values, float& min, float& max);
    // Where the outline crosses itself, the even-odd rule decides.
    static bool PointInPolygon(std::span<const Vector2> polygon, Vector2 point);

    // By y, then by x.
    static int ConvexCompare1(Vector2 a, Vector2 b);
    // By angle around the pivot, counter-clockwise and clockwise; then by x.
    static int ConvexCompare2(Vector2 a, Vector2 b);
    static int CWCompare(Vector2 a, Vector2 b);
    // These put the lowest point first and the others in their order around it.
    static void CW(std::vector<Vector2>& points);
    static void CCW(std::vector<Vector2>& points);
    // Every point on the hull once, counter-clockwise from the lowest, those along its edges too.
    // `points` is left sorted and without repeats.
    static std::vector<Vector2> ConvexHull(std::vector<Vector2>& points);
};
DESCRIBE_ENUM(GMath::LinePointSide, ON_LINE, LEFT_SIDE, RIGHT_SIDE)

}  // namespace tamberlode
