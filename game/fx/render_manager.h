// The global level of detail, and a component that follows it.
#pragma once

#include "engine/core/value.h"
#include "engine/scene/transform.h"
#include "framework/resources/pool_object.h"

namespace tamberlode {

enum class RenderEventEnum { UpdateLOD };
DESCRIBE_ENUM(RenderEventEnum, UpdateLOD)

class RenderManager {
public:
    static constexpr int MinLOD = 0;
    static constexpr int MaxLOD = 3;

    static void Init() {}

    static int LOD() { return s_LOD; }
    // Clamps the level, and tells the materials and the event bus.
    static void SetLOD(int level);

private:
    static inline int s_LOD = MaxLOD;
};

// Shows its second and third child only at those levels of detail and above. It follows the level
// from OnCreate to OnObjectDestroy.
class ParticleLODService final : public PoolObject {
public:
    Ref<Transform> m_LOD_1;
    Ref<Transform> m_LOD_2;
    Ref<Transform> m_LOD_3;

    void OnCreate() override;
    void OnObjectDestroy() override;
    void ReceviceUpdateLOD(const Args& args);
    void ResetLOD(int LOD);

    DESCRIBE(ParticleLODService, PoolObject, m_LOD_1, m_LOD_2, m_LOD_3)
};

}  // namespace tamberlode
