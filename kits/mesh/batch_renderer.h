// Makes the MeshRenderer beside it a unit of a batch: meshes that stand still and whose materials
// have the same name are drawn as one. So materials that differ need different names.
//
// A unit joins once, shortly after it starts, and leaves when it is disabled or destroyed. To move
// it, take it out with _UpdateBatchRemove and put it back with _UpdateBatchAdd. Nothing under a
// root named "All UI" joins.
#pragma once

#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class BatchRenderer final : public Component {
public:
    enum class BatchState { None, AddBatch, RemoveBatch };

    // At 0 or less, its renderer is not switched on again when it leaves its batch.
    int m_stablePeriod = 1;
    // For a batch that this unit is the first of.
    int m_batchStablePeriod = 1;

    Ref<MeshRenderer> m_meshRenderer;
    BatchState mState = BatchState::None;

    // These reach the object and all that is active below it. Planting passes over what is
    // animated, or lacks a mesh or a material.
    static void PlantBatchRenderer(SceneObject& _go, int _stablePeriod = 1,
                                   int _batchStablePeriod = 1);
    static void _UpdateBatchRemove(SceneObject& go);
    static void _UpdateBatchAdd(SceneObject& go);

    // Whether it has started, and has a renderer with a mesh and a material.
    bool canJoin() const;

    void DisableBatch();

    // For an owner to call in every frame if the unit moves now and then: it leaves its batch while
    // it changes, and joins again when it has been still for m_stablePeriod checks.
    void WatchStillness();
    // Forgets for how long it has been still.
    void ResetBatch() { _stableCount = 0; }

protected:
    void Start() override;
    void Update() override;
    void Disabled() override;
    void Destroyed() override { Disabled(); }

private:
    struct Pose {
        Vector3 position;
        Rotation rotation;
        Vector2 textureOffset;

        bool operator==(const Pose&) const = default;
    };

    void Join();
    void Leave();

    double mRenderStartTime = 0;
    bool mInitRender = false;  // the one attempt to join has been made

    int _callsSinceCheck = 0;
    int _stableCount = 0;
    Pose _lastPose;

    DESCRIBE(BatchRenderer, Component, m_stablePeriod, m_batchStablePeriod)
};
DESCRIBE_ENUM(BatchRenderer::BatchState, None, AddBatch, RemoveBatch)

}  // namespace tamberlode
