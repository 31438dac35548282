// The way that a record's 2D and 3D values take.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/anim/anim_data.h"

namespace tamberlode {
namespace {

bool IsFlat(AnimType type) {
    return type == AnimType::VORN_SizeDetal || type == AnimType::Custom_Vector2;
}

// Bezier2 reads only the first point, so that one is placed about the middle: from (0,0,0) to
// (4,0,0), it is (2,0,0) plus an offset scaled by startRadius. Bezier3 keeps one point near each
// end.
ControlPoints RandomPoints(PathType path, Vector3 start, Vector3 end, float startRadius,
                           float endRadius) {
    std::vector<Vector3> points(3);
    points[0] = start + random::InsideUnitSphere() * startRadius;
    points[1] = end + random::InsideUnitSphere() * endRadius;
    if (path == PathType::Bezier2) {
        points[0] = (start + end) / 2 + random::InsideUnitSphere() * startRadius;
    }
    return std::make_shared<std::vector<Vector3>>(std::move(points));
}

}  // namespace

void AnimData::InitPath() {
    if (!m_v3Contral && m_floatContral.empty()) {
        return log::Error("bezierInit(): v3Contral && floatContral == null");
    }
    // Points that are already there win over radii, so a second call keeps the curve drawn by the
    // first.
    if (!m_v3Contral && m_floatContral.size() >= 2) {
        m_v3Contral =
            RandomPoints(m_pathType, start(), end(), m_floatContral[0], m_floatContral[1]);
    }
    if (!hasPath()) return log::Error("bezierInit(): too few control points or radii");
    // Ends of equal z mean a flat path, and the control points are pulled into that plane.
    if (start().z != end().z) return;
    std::vector<Vector3>& points = *m_v3Contral;
    for (std::size_t i = 0; i < 2 && i < points.size(); ++i) points[i].z = start().z;
}

bool AnimData::hasPath() const {
    if (m_pathType == PathType::Line) return true;
    return m_v3Contral && std::ssize(*m_v3Contral) >= (m_pathType == PathType::Bezier3 ? 2 : 1);
}

Vector3 AnimData::start() const {
    return IsFlat(m_animType) ? Vector3::From(m_fromV2) : m_fromV3;
}

Vector3 AnimData::end() const {
    // The target's position is read anew at each call, so the path follows a target that moves.
    if (m_animType == AnimType::Position && m_toTransform) return m_toTransform->position();
    return IsFlat(m_animType) ? Vector3::From(m_toV2) : m_toV3;
}

// Lines go through Eased, whereas curves take the plain share of time. Halfway, Bezier2 weighs
// start, control point and end by 0.25, 0.5 and 0.25. A total time of zero gives the end.
Vector3 AnimData::PointOnPath() const {
    const Vector3 from = start();
    const Vector3 to = end();
    const float p = m_totalTime > 0 ? m_currentTime / m_totalTime : 1;
    const float q = 1 - p;
    switch (m_pathType) {
        case PathType::Line: return {Eased(from.x, to.x), Eased(from.y, to.y), Eased(from.z, to.z)};
        case PathType::Bezier2:
            return from * (q * q) + m_v3Contral->at(0) * (2 * p * q) + to * (p * p);
        case PathType::Bezier3:
            return from * (q * q * q) + m_v3Contral->at(0) * (3 * p * q * q) +
                   m_v3Contral->at(1) * (3 * p * p * q) + to * (p * p * p);
    }
    return {};
}

}  // namespace tamberlode
