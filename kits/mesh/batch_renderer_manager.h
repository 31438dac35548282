// Owns the batches, by the name of their material, and steps them late in each frame. It outlives
// scenes and stands at the origin, since the combined meshes are in world space.
#pragma once

#include <list>
#include <string>

#include "kits/mesh/batch.h"

namespace tamberlode {

class BatchRendererManager final : public Component {
public:
    static inline Ref<BatchRendererManager> sInstance;

    // The batches of each material, oldest first.
    OrderedMap<std::string, std::list<_Batch>> m_materialTable;

    // Made on first need.
    static BatchRendererManager& Instance();

    // Into the newest batch that has room, or a new one with that period. A unit that cannot join,
    // or is in a batch already, is left as it is.
    void AddRenderer(BatchRenderer& _batchRenderer, int _stablePeriod = -1);
    void RemoveRenderer(BatchRenderer& _batchRenderer);

    void GroupAll();
    void UngroupAll();
    // The units' renderers are not switched on again.
    void DestroyAll();

protected:
    void Created() override;
    void Start() override;
    void LateUpdate() override;

private:
    void ForEachBatch(void (_Batch::*action)());
    const std::string* MaterialOf(const BatchRenderer& unit) const;

    DESCRIBE(BatchRendererManager, Component)
};

}  // namespace tamberlode
