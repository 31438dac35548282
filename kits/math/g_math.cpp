/*
 * Rests its side, crossing, containment and hull tests on the sign of a cross product, which Turn
 * takes in double to lose less to rounding. Rectangles are compared by their projections instead.
 * The sorts bring the lowest point to the front and store it in _TempConvexFirst, which the
 * angular comparisons read, so calling one of those directly uses whatever pivot the last sort
 * left.
 */
#include "kits/math/g_math.h"

#include "kits/collections/quick_sort.h"

namespace tamberlode {
namespace {

constexpr float kTouchTolerance = 0.01f;

// ConvexPointCross in double precision, for the tests that rest on its sign alone.
double Turn(Vector2 a, Vector2 b, Vector2 c) {
    // Each coordinate is widened before the subtraction, not after it. For (0, 0), (1, 0), (1, 1)
    // this is 1 * 1 - 0 * 1 = 1, a left turn.
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

bool BoxesOverlap(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const auto along = [&](float Vector2::*axis) {
        return std::max(a.*axis, b.*axis) >= std::min(c.*axis, d.*axis) &&
               std::min(a.*axis, b.*axis) <= std::max(c.*axis, d.*axis);
    };
    return along(&Vector2::x) && along(&Vector2::y);
}

bool LiesOn(Vector2 start, Vector2 end, Vector2 point) {
    // A zero turn puts the point somewhere on the endless line, and the box keeps it between the
    // ends. If start equals end every turn is zero, so the box alone decides.
    return Turn(start, end, point) == 0 && BoxesOverlap(start, end, point, point);
}

bool Touches(Vector2 start, Vector2 end, Vector2 point) {
    // Turn is length times distance, so its limit grows stricter with length: a segment 10 long
    // admits points within 0.001. The second limit is squared because DistancePointToLine returns
    // a square.
    return LiesOn(start, end, point) ||
           (std::abs(Turn(start, end, point)) <= kTouchTolerance &&
            GMath::DistancePointToLine(start, end, point) <= kTouchTolerance * kTouchTolerance);
}

int SignOfFirstDifference(float first, float second) {
    const float difference = GMath::IsEqualZero(first) ? second : first;
    if (GMath::IsEqualZero(difference)) return 0;
    return difference > 0 ? 1 : -1;
}

float AngleAroundPivot(Vector2 point) {
    const Vector2 offset = point - GMath::_TempConvexFirst;
    return std::atan2(offset.y, offset.x);
}

void SortFromLowest(std::vector<Vector2>& points) {
    CQuickSort::Sort(points, 0, static_cast<int>(points.size()) - 1, GMath::ConvexCompare1);
    // An empty list leaves the earlier pivot in place.
    if (!points.empty()) GMath::_TempConvexFirst = points.front();
}

void SortAroundLowest(std::vector<Vector2>& points, int (*compare)(Vector2, Vector2)) {
    SortFromLowest(points);
    // Starts at 1 so that the pivot keeps its place at the front.
    CQuickSort::Sort(points, 1, static_cast<int>(points.size()) - 1, compare);
}

// Walks points that are sorted by height, and leaves out those at which the way would turn right.
template <class Iterator>
std::vector<Vector2> HullSide(Iterator first, Iterator last) {
    std::vector<Vector2> side;
    for (; first != last; ++first) {
        // Strictly less than zero, so points in line stay. After (0, 0) and (0, 1), the point (2,
        // 2) gives -2 and removes (0, 1).
        while (side.size() >= 2 && Turn(side[side.size() - 2], side.back(), *first) < 0) {
            side.pop_back();
        }
        side.push_back(*first);
    }
    return side;
}

}  // namespace

GMath::LinePointSide GMath::CheckLinePointSide(Vector2 start, Vector2 end, Vector2 point) {
    const float cross = ConvexPointCross(start, end, point);
    if (IsEqualZero(cross)) return LinePointSide::ON_LINE;
    return cross < 0 ? LinePointSide::RIGHT_SIDE : LinePointSide::LEFT_SIDE;
}

bool GMath::CheckLineCross(Vector2 sp1, Vector2 ep1, Vector2 sp2, Vector2 ep2) {
    // Each segment must have its ends on both sides of the other's line, or on it. The boxes
    // settle segments in one line, where every turn is zero: x from 0 to 1 and x from 2 to 3 pass
    // both products but not the box test.
    return BoxesOverlap(sp1, ep1, sp2, ep2) && Turn(sp2, ep2, sp1) * Turn(sp2, ep2, ep1) <= 0 &&
           Turn(sp1, ep1, sp2) * Turn(sp1, ep1, ep2) <= 0;
}

bool GMath::Intersection(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& result) {
    const auto meetAt = [&result](Vector2 point) {
        result = point;
        return true;
    };
    // Ends come before the general crossing, which also settles overlapping segments in one line,
    // as one of them has an end on the other.
    if (Touches(a, b, c)) return meetAt(c);
    if (Touches(a, b, d)) return meetAt(d);
    if (Touches(c, d, a)) return meetAt(a);
    if (Touches(c, d, b)) return meetAt(b);

    const double sideOfA = Turn(c, d, a);
    const double sideOfB = Turn(c, d, b);
    if (sideOfA * sideOfB < 0 && Turn(a, b, c) * Turn(a, b, d) < 0) {
        // The turns are in proportion to the distances of a and b from line c-d. With a (0, 0), b
        // (4, 0), c (1, -1) and d (1, 1) they are 2 and -6, so the share is 2 / 8 and the result
        // (1, 0). Their signs differ here, so the divisor cannot be zero.
        return meetAt(LerpUnclamped(a, b, static_cast<float>(sideOfA / (sideOfA - sideOfB))));
    }
    result = {};
    return false;
}

Vector2 GMath::GetClosestPointInLine(Vector2 start, Vector2 end, Vector2 point) {
    const Vector2 segment = end - start;
    const float along = (point - start).Dot(segment);
    const float squaredLength = segment.Dot(segment);
    // `along` is still scaled by the segment's length, hence the comparison with the squared
    // length. A segment without length returns here, before the division.
    if (along < 0 || squaredLength <= 0) return start;
    if (along >= squaredLength) return end;
    return LerpUnclamped(start, end, along / squaredLength);
}

float GMath::DistancePointToLine(Vector2 start, Vector2 end, Vector2 point) {
    const Vector2 offset = point - GetClosestPointInLine(start, end, point);
    return offset.Dot(offset);
}

bool GMath::IsRectCollide(const Corners& rect1, const Corners& rect2) {
    // Two rectangles are apart if any edge direction of either separates them, so both orders are
    // needed.
    return IsRectCollideSAT(rect1, rect2) && IsRectCollideSAT(rect2, rect1);
}

bool GMath::IsRectCollideSAT(const Corners& rect1, const Corners& rect2) {
    const auto overlapAlong = [&](Vector2 edge) {
        const Vector2 axis = edge.normalized();
        // Along its own edges a rectangle's extremes lie at opposite corners, so two are enough.
        // The other may stand at any angle and needs all four.
        const float own[]{axis.Dot(rect1[0]), axis.Dot(rect1[2])};
        const float other[]{axis.Dot(rect2[0]), axis.Dot(rect2[1]), axis.Dot(rect2[2]),
                            axis.Dot(rect2[3])};
        float min1, max1, min2, max2;
        RectCollideGetMinMax(own, min1, max1);
        RectCollideGetMinMax(other, min2, max2);
        return max2 >= min1 && max1 >= min2;
    };
    return overlapAlong(rect1[3] - rect1[0]) && overlapAlong(rect1[1] - rect1[0]);
}

void GMath::RectCollideGetMinMax(std::span<const float> values, float& min, float& max) {
    min = max = values.empty() ? 0 : values.front();
    for (const float value : values) {
        min = std::min(min, value);
        max = std::max(max, value);
    }
}

bool GMath::PointInPolygon(std::span<const Vector2> polygon, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector2 left = polygon[i];
        Vector2 right = polygon[(i + 1) % polygon.size()];
        // Settles points on the outline first, so the count below deals with none of them.
        if (LiesOn(left, right, point)) return true;
        // With the ends ordered left to right, a negative turn means the point is below the edge.
        // In a square from (0, 0) to (2, 2), the point (1, 1) is below the top edge alone, so one
        // flip leaves it inside.
        if (right.x < left.x) std::swap(left, right);
        // Counts the edges above the point. Each owns only its left end, so a corner straight above
        // counts once where the outline passes over, and twice or never where it turns back.
        if (left.x <= point.x && point.x < right.x && Turn(left, right, point) < 0) {
            inside = !inside;
        }
    }
    return inside;
}

int GMath::ConvexCompare1(Vector2 a, Vector2 b) {
    return SignOfFirstDifference(a.y - b.y, a.x - b.x);
}

int GMath::ConvexCompare2(Vector2 a, Vector2 b) {
    return SignOfFirstDifference(AngleAroundPivot(a) - AngleAroundPivot(b), a.x - b.x);
}

int GMath::CWCompare(Vector2 a, Vector2 b) {
    // The angles change places to reverse the order, but ties still go by x.
    return SignOfFirstDifference(AngleAroundPivot(b) - AngleAroundPivot(a), a.x - b.x);
}

void GMath::CW(std::vector<Vector2>& points) {
    SortAroundLowest(points, CWCompare);
}

void GMath::CCW(std::vector<Vector2>& points) {
    SortAroundLowest(points, ConvexCompare2);
}

// Up the right side and down the left. Unlike a sweep by angle, this has no ties to get wrong
// among points in line with the lowest.
std::vector<Vector2> GMath::ConvexHull(std::vector<Vector2>& points) {
    SortFromLowest(points);
    const auto same = [](Vector2 a, Vector2 b) { return IsEqualZero(a - b); };
    // std::unique compares neighbours only, so it relies on the sort.
    points.erase(std::unique(points.begin(), points.end(), same), points.end());

    std::vector<Vector2> hull = HullSide(points.begin(), points.end());
    // Points that are all on one line would come again on the way down.
    if (hull.size() == points.size()) return hull;
    const std::vector<Vector2> down = HullSide(points.rbegin(), points.rend());
    // Both ends of the way down, the highest and the lowest point, are in the hull already. For a
    // unit square the way up gives (0, 0), (1, 0), (1, 1) and the way down adds just (0, 1).
    hull.insert(hull.end(), down.begin() + 1, down.end() - 1);
    return hull;
}

}  // namespace tamberlode
