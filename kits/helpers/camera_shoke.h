// Jolts a camera about its parent's origin. It has no step of its own: its owner calls UpdateShoke
// in every frame.
#pragma once

#include "engine/scene/scene_object.h"

namespace tamberlode {

class CameraShoke final : public Component {
public:
    Ref<Transform> camTransform;
    float n_shake = 0;  // the time left
    float n_shakeAmount = 0.15f;
    float n_decreaseFactor = 1;
    Vector3 m_v3_randomOffest{-0.1f, 0, 0.1f};
    // Each axis's share of the jolt. While the shares sum to 0, the shake stands still.
    Vector3 m_v3_weight{1, 1, 1};

    void Init(const SceneObject& camera) { camTransform = camera.transform(); }
    void Shoke(float l_n_shokeTime, float l_n_amount, float l_n_decreaseFactor,
               Vector3 l_v3_randomOffest, Vector3 l_v3_weight);
    void UpdateShoke();

    DESCRIBE(CameraShoke, Component, camTransform, n_shake, n_shakeAmount, n_decreaseFactor,
             m_v3_randomOffest, m_v3_weight)
};

}  // namespace tamberlode
