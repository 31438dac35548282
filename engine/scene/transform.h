// Where an object stands: position, rotation and scale relative to its parent. Every object has
// one, as its first component.
#pragma once

#include "engine/core/matrix.h"
#include "engine/scene/component.h"

namespace tamberlode {

// A component that also is an Anchor ties its object to a point of the parent other than the
// origin. This is how UI rectangles follow their parents' size.
class Anchor {
public:
    virtual Vector2 AnchorPoint() const = 0;

protected:
    ~Anchor() = default;
};

class Transform final : public Component {
public:
    Vector3 offset;  // the local position, less the anchor point if there is one
    Rotation localRotation;
    Vector3 localScale{1, 1, 1};

    // Null for a root.
    Transform* parent() const;

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 localEuler() const { return localRotation.euler(); }
    void SetLocalEuler(Vector3 degrees) { localRotation = Rotation::Euler(degrees); }
    Matrix localMatrix() const;

    // In the world.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Rotation rotation() const;
    void SetRotation(Rotation rotation);
    Vector3 euler() const { return rotation().euler(); }
    void SetEuler(Vector3 degrees) { SetRotation(Rotation::Euler(degrees)); }
    // Exact only while no rotation lies between two uneven scales.
    Vector3 scale() const;
    Matrix matrix() const;

    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }
    Vector3 forward() const { return rotation() * kForward; }

    // About the object's own axes.
    void Rotate(Vector3 degrees) { localRotation = localRotation * Rotation::Euler(degrees); }
    // About an axis through a point of the world.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

private:
    friend class SceneObject;
    friend class World;

    const Anchor* _anchor = nullptr;

    DESCRIBE(Transform, Component, offset, localRotation, localScale)
};

}  // namespace tamberlode
