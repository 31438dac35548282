/*
 * Sorts units into batches by the name of their material, and passes the steps of each frame and
 * the commands for all on to every batch. A unit is filed under the name at joining, but found
 * later by searching the batches. Removal drops a batch, and then its table entry, as soon as it
 * is empty.
 */
#include "kits/mesh/batch_renderer_manager.h"

namespace tamberlode {

BatchRendererManager& BatchRendererManager::Instance() {
    if (!sInstance) SceneObject::Create("BatchRenderer").AddComponent<BatchRendererManager>();
    // Relies on Created having set sInstance before AddComponent returns.
    return *sInstance;
}

void BatchRendererManager::Created() {
    if (!sInstance) sInstance = this;
}

void BatchRendererManager::Start() {
    transform().SetPosition({});
    object().KeepAcrossScenes();
}

void BatchRendererManager::LateUpdate() {
    ForEachBatch(&_Batch::Update);
}

// The key under which the unit is held, or null. Its material may have changed since it joined.
const std::string* BatchRendererManager::MaterialOf(const BatchRenderer& unit) const {
    for (const auto& [material, batches] : m_materialTable) {
        for (const _Batch& batch : batches) {
            if (batch.Holds(unit)) return &material;
        }
    }
    return nullptr;
}

void BatchRendererManager::AddRenderer(BatchRenderer& _batchRenderer, int _stablePeriod) {
    if (!_batchRenderer.canJoin() || MaterialOf(_batchRenderer)) return;
    auto& batches = m_materialTable[_batchRenderer.m_meshRenderer->sharedMaterial()->name];
    const auto roomy = std::find_if(batches.rbegin(), batches.rend(), [&](const _Batch& batch) {
        return batch.HasRoomFor(_batchRenderer);
    });
    // A list does not move its batches as it grows, which matters because their state callbacks
    // hold their address.
    _Batch& batch = roomy != batches.rend() ? *roomy : batches.emplace_back(*this, _stablePeriod);
    batch.AddUnit(_batchRenderer);
}

void BatchRendererManager::RemoveRenderer(BatchRenderer& _batchRenderer) {
    const std::string* material = MaterialOf(_batchRenderer);
    if (!material) return;
    auto& batches = m_materialTable.at(*material);
    for (_Batch& batch : batches) {
        // The batch's own scene object does not go with its list entry, so it is destroyed while
        // the batch can still reach it.
        if (batch.RemoveUnit(_batchRenderer) && batch.empty()) batch.Destroy();
    }
    batches.remove_if([](const _Batch& batch) { return batch.empty(); });
    if (batches.empty()) m_materialTable.Remove(*material);
}

void BatchRendererManager::ForEachBatch(void (_Batch::*action)()) {
    for (auto& [material, batches] : m_materialTable) {
        for (_Batch& batch : batches) (batch.*action)();
    }
}

void BatchRendererManager::GroupAll() {
    ForEachBatch(&_Batch::Settle);
}

void BatchRendererManager::UngroupAll() {
    ForEachBatch(&_Batch::Ungroup);
}

void BatchRendererManager::DestroyAll() {
    ForEachBatch(&_Batch::Destroy);
    // With the table empty no unit counts as held, so each can be added anew.
    m_materialTable.clear();
}

}  // namespace tamberlode
