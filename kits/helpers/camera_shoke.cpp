#include "kits/helpers/camera_shoke.h"

#include "engine/core/random.h"
#include "engine/scene/clock.h"

namespace tamberlode {

void CameraShoke::Shoke(float l_n_shokeTime, float l_n_amount, float l_n_decreaseFactor,
                        Vector3 l_v3_randomOffest, Vector3 l_v3_weight) {
    n_shake = l_n_shokeTime;
    n_shakeAmount = l_n_amount;
    n_decreaseFactor = l_n_decreaseFactor;
    m_v3_randomOffest = l_v3_randomOffest;
    m_v3_weight = l_v3_weight;
}

void CameraShoke::UpdateShoke() {
    if (n_shake <= 0) {
        camTransform->SetLocalPosition({});
        n_shake = 0;
        return;
    }
    const Vector3 offset = random::InsideUnitSphere() * n_shakeAmount + m_v3_randomOffest;
    const float weights = m_v3_weight.x + m_v3_weight.y + m_v3_weight.z;
    if (weights == 0) return;
    camTransform->SetLocalPosition(offset * m_v3_weight / weights);
    n_shake -= clock::deltaTime() * n_decreaseFactor;
}

}  // namespace tamberlode
