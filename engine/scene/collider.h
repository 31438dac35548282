// Boxes that rays can hit. Only running colliders count.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace tamberlode {

class BoxCollider final : public Component {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    // In the world.
    std::array<Vector3, 8> Corners() const;

    // How far along the ray it enters the box. None for a miss, and for a ray that starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    DESCRIBE(BoxCollider, Component, center, size)
};

struct RayHit {
    Ref<BoxCollider> collider;
    Vector3 point;
    float distance = 0;

    // The object that was hit, if it bears the tag; otherwise null.
    SceneObject* Tagged(std::string_view tag) const;
};

// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, int layerMask = kAllLayers,
                              float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace tamberlode
