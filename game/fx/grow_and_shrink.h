// Makes its object breathe, for as long as it lives.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class GrowAndShrink final : public Component {
public:
    void StartScaling(SceneObject& target);
    Tween ScaleUp(SceneObject& target) const;
    Tween ScaleDown(SceneObject& target) const;

private:
    void Created() override;

    float _speed = 1;  // seconds for each way
    float _scaleCeiling = 1.1f;
    float _scaleFloor = 0.9f;
    float _initialScale = 1;

    DESCRIBE(GrowAndShrink, Component, _speed, _scaleCeiling, _scaleFloor, _initialScale)
};

}  // namespace tamberlode
