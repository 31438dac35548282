/*
 * Converts between the world, the camera's own space and the screen. HalfView gives the extent
 * seen at a distance and WorldToView moves points into the camera's space, where z is the distance
 * ahead. The projection matrix and the point conversions share HalfView, so drawing and picking
 * agree. Validate refuses settings that would leave the view without extent or depth.
 */
#include "engine/render/camera.h"

#include "engine/core/errors.h"
#include "engine/scene/screen.h"

namespace tamberlode {
namespace {

// Half of what the camera sees across and upward, at a distance in front of it.
Vector2 HalfView(const Camera& camera, float distance) {
    // Orthographic views ignore the distance. In perspective, 60 degrees at distance 10 gives
    // tan(30°) * 10, about 5.77.
    const float height = camera.orthographic
                             ? camera.orthographicSize
                             : std::tan(camera.fieldOfView / 2 * kDegreesToRadians) * distance;
    return {height * camera.aspect(), height};
}

// A camera's scale does not change what it sees.
Matrix WorldToView(const Transform& camera) {
    const Rotation back = camera.rotation().inverse();
    // Undoing the camera's pose means subtracting its position and then turning back, so the
    // offset must itself be turned back.
    return Matrix::Place(back * -camera.position(), back, Vector3::Uniform(1));
}

}  // namespace

Camera* Camera::main() {
    Camera* found = nullptr;
    ForEach([&](Camera& camera) {
        // With several candidates, the first that ForEach visits wins.
        if (!found && camera.isRunning() && camera.object().tag == "MainCamera") found = &camera;
    });
    return found;
}

Vector2 Camera::pixelSize() const {
    if (!targetTexture) return screen::size();
    return {static_cast<float>(targetTexture->width()),
            static_cast<float>(targetTexture->height())};
}

float Camera::aspect() const {
    return pixelSize().x / pixelSize().y;
}

Matrix Camera::viewProjection() const {
    const Vector2 half = HalfView(*this, 1);
    const float range = farClip - nearClip;
    Matrix projection;
    projection.m[0] = 1 / half.x;
    projection.m[5] = 1 / half.y;
    if (orthographic) {
        projection.m[10] = 2 / range;
        projection.m[14] = -(farClip + nearClip) / range;
    } else {
        // Together with w = z, set below, this maps the near plane to -1 and the far plane to 1.
        // With planes at 1 and 3 the terms are 2 and -3, so z = 1 gives -1 / 1 and z = 3 gives 3 /
        // 3.
        projection.m[10] = (farClip + nearClip) / range;
        projection.m[14] = -2 * farClip * nearClip / range;
        projection.m[11] = 1;
        projection.m[15] = 0;
    }
    return projection * WorldToView(transform());
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 seen = WorldToView(transform()).Point(point);
    const Vector2 half = HalfView(*this, seen.z);
    // Keeping the depth as z lets ScreenToWorldPoint take the result back; a negative z marks a
    // point behind the camera.
    return Vector3::From(Vector2{seen.x / half.x + 1, seen.y / half.y + 1} * pixelSize() / 2,
                         seen.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector2 size = pixelSize();
    // From pixels to -1 through 1: x = 600 on a width of 800 gives 0.5, halfway from the centre to
    // the right edge.
    const Vector2 fromCenter{2 * point.x / size.x - 1, 2 * point.y / size.y - 1};
    const Vector3 seen = Vector3::From(fromCenter * HalfView(*this, point.z), point.z);
    return transform().position() + transform().rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 start = ScreenToWorldPoint(Vector3::From(point, nearClip));
    if (orthographic) return {start, transform().forward()};
    // Perspective rays spread out, so the direction comes from the same pixel on both clip planes.
    return {start, (ScreenToWorldPoint(Vector3::From(point, farClip)) - start).normalized()};
}

void Camera::Validate() const {
    // Perspective needs a positive near plane because the projection divides by z; an orthographic
    // near plane may be zero or negative.
    const bool hasView =
        orthographic ? orthographicSize > 0 : fieldOfView > 0 && fieldOfView < 180 && nearClip > 0;
    if (!hasView || farClip <= nearClip) throw RangeError("The camera would see nothing");
}

}  // namespace tamberlode
