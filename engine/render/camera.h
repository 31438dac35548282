// A view of the scene, along its object's forward direction. Running cameras draw in rising
// `depth`, each over the whole screen or its whole target; those with a target come first.
#pragma once

#include "engine/render/roster.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class Camera final : public Component, public Roster<Camera> {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the height seen
    float fieldOfView = 60;      // vertical, for perspective
    float nearClip = 0.3f;
    float farClip = 1000;

    float depth = 0;
    int cullingMask = kAllLayers;
    bool clears = true;  // otherwise it draws over the cameras before it
    Color backgroundColor = colors::kBlack;
    std::shared_ptr<RenderTexture> targetTexture;

    // The running camera tagged "MainCamera", or null.
    static Camera* main();

    Vector2 pixelSize() const;
    float aspect() const;

    // From the world to the cube from -1 to 1.
    Matrix viewProjection() const;

    // The z of a screen point is its distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    // It starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    void Validate() const override;

    DESCRIBE(Camera, Component, orthographic, orthographicSize, fieldOfView, nearClip, farClip,
             depth, cullingMask, clears, backgroundColor)
};

}  // namespace tamberlode
