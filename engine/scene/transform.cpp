/*
 * Works out world placement by climbing the parents at each call. No world value is cached, so a
 * change to an ancestor shows at once, and every query costs a walk to the root. The world setters
 * convert into the parent's space and store only local values.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace tamberlode {

Transform* Transform::parent() const {
    const SceneObject* above = object().parent();
    return above ? &above->transform() : nullptr;
}

Vector3 Transform::localPosition() const {
    return _anchor ? offset + Vector3::From(_anchor->AnchorPoint()) : offset;
}

void Transform::SetLocalPosition(Vector3 position) {
    // With the anchor point at (100, 0), a position of (130, 0) is stored as the offset (30, 0).
    // If the anchor point moves to (200, 0), the object follows to (230, 0).
    offset = _anchor ? position - Vector3::From(_anchor->AnchorPoint()) : position;
}

Matrix Transform::localMatrix() const {
    return Matrix::Place(localPosition(), localRotation, localScale);
}

Vector3 Transform::position() const {
    return parent() ? parent()->matrix().Point(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 position) {
    if (!parent()) return SetLocalPosition(position);
    // Under a parent scaled to nothing, every local position is the same place.
    if (const auto toLocal = parent()->matrix().inverse())
        SetLocalPosition(toLocal->Point(position));
}

Rotation Transform::rotation() const {
    return parent() ? parent()->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Rotation rotation) {
    // Undoes rotation(): the world rotation is parent * local, so the parent's inverse must stand
    // on the left.
    localRotation = parent() ? parent()->rotation().inverse() * rotation : rotation;
}

Vector3 Transform::scale() const {
    return parent() ? parent()->scale() * localScale : localScale;
}

Matrix Transform::matrix() const {
    return parent() ? parent()->matrix() * localMatrix() : localMatrix();
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Rotation turn = Rotation::AngleAxis(degrees, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

}  // namespace tamberlode
