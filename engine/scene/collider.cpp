/*
 * Finds where rays enter boxes that move, turn and scale with their objects. Raycast goes through
 * the components of the scene, asks each running collider on a wanted layer for its distance, and
 * keeps the smallest. Intersect takes the ray into the space of the object, where the faces of the
 * box line up with the axes.
 */
#include "engine/scene/collider.h"

#include "engine/scene/scene.h"

namespace tamberlode {

std::array<Vector3, 8> BoxCollider::Corners() const {
    const Matrix toWorld = transform().matrix();
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks a side on one axis: 5 is right on x, low on y and far on z.
        const Vector3 side{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        corners[i] = toWorld.Point(center + size * side);
    }
    return corners;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const std::optional<Matrix> toLocal = transform().matrix().inverse();
    // A matrix without an inverse, as from a scale of 0 on one axis, makes every ray miss.
    if (!toLocal) return std::nullopt;
    // The direction keeps the scale it gains here, so distances stay those of the world.
    const Vector3 origin = toLocal->Point(ray.origin) - center;
    const Vector3 direction = toLocal->Direction(ray.direction);

    // The ray is inside while it is between the faces on all axes, so the last entry and the first
    // exit count. Spans of 2 to 4 and 3 to 5 give a hit at 3.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        const float half = std::abs(size.*axis) / 2;
        // A ray parallel to these faces never crosses them, and dividing by 0 would be useless: it
        // lies between them all along or misses.
        if (direction.*axis == 0) {
            if (std::abs(origin.*axis) > half) return std::nullopt;
            continue;
        }
        const float first = (-half - origin.*axis) / direction.*axis;
        const float second = (half - origin.*axis) / direction.*axis;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    // A negative entry means that the box is behind or around the start.
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

SceneObject* RayHit::Tagged(std::string_view tag) const {
    return collider && collider->object().tag == tag ? &collider->object() : nullptr;
}

std::optional<RayHit> Raycast(const Ray& ray, int layerMask, float maxDistance) {
    std::optional<RayHit> nearest;
    for (Component* component : scene::components()) {
        // The exact type is enough, since the class is final.
        if (typeid(*component) != typeid(BoxCollider)) continue;
        auto& collider = static_cast<BoxCollider&>(*component);
        if (!collider.isRunning() || !collider.object().IsInLayers(layerMask)) continue;
        const std::optional<float> distance = collider.Intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        if (!nearest || *distance < nearest->distance) {
            nearest = RayHit{collider, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace tamberlode
