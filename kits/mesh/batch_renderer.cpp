/*
 * Takes a renderer in and out of the manager's batches. Start finds the renderer, Update makes the
 * first attempt to join, and being disabled or destroyed makes the unit leave. WatchStillness does
 * both by comparing poses, while the static calls work on a whole tree and use mState to put back
 * just the units they took out.
 */
#include "kits/mesh/batch_renderer.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/clock.h"
#include "kits/mesh/batch_renderer_manager.h"

namespace tamberlode {
namespace {

constexpr double kJoiningDelay = 0.3;
constexpr int kCallsToACheck = 7;

const SceneObject& RootOf(const SceneObject& object) {
    return object.parent() ? RootOf(*object.parent()) : object;
}

void ExpectOneMaterial(const MeshRenderer& renderer) {
    if (renderer.materials.size() > 1) log::Error("More than one material: " + renderer.name());
}

// Null if the renderer is not fit for a unit.
BatchRenderer* NewUnitFor(const MeshRenderer& renderer) {
    ExpectOneMaterial(renderer);
    if (!renderer.sharedMaterial() || !renderer.mesh) return nullptr;
    if (renderer.mesh->subMeshes.size() > 1) {
        log::Error("More than one subMesh: " + renderer.name());
    }
    return &renderer.object().AddComponent<BatchRenderer>();
}

}  // namespace

void BatchRenderer::PlantBatchRenderer(SceneObject& _go, int _stablePeriod,
                                       int _batchStablePeriod) {
    for (const MeshRenderer* renderer : _go.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->GetComponent<Animator>()) continue;
        // Planting again gives a unit that is already there new periods, but a batch it has joined
        // keeps its own.
        BatchRenderer* unit = renderer->GetComponent<BatchRenderer>();
        if (!unit) unit = NewUnitFor(*renderer);
        if (!unit) continue;
        unit->m_stablePeriod = _stablePeriod;
        unit->m_batchStablePeriod = _batchStablePeriod;
    }
}

void BatchRenderer::_UpdateBatchRemove(SceneObject& go) {
    for (BatchRenderer* unit : go.GetComponentsInChildren<BatchRenderer>()) {
        if (unit->mState != BatchState::AddBatch) continue;
        unit->mState = BatchState::RemoveBatch;
        unit->Leave();
    }
}

void BatchRenderer::_UpdateBatchAdd(SceneObject& go) {
    for (BatchRenderer* unit : go.GetComponentsInChildren<BatchRenderer>()) {
        // If Join cannot go ahead, the state stays RemoveBatch, so a later call tries again.
        if (unit->mState == BatchState::RemoveBatch) unit->Join();
    }
}

bool BatchRenderer::canJoin() const {
    return m_meshRenderer && m_meshRenderer->mesh && m_meshRenderer->sharedMaterial();
}

void BatchRenderer::Start() {
    // This leaves m_meshRenderer null, so canJoin is false and Join turns the unit away.
    if (RootOf(object()).name == "All UI") return;
    m_meshRenderer = GetComponent<MeshRenderer>();
    if (m_meshRenderer) ExpectOneMaterial(*m_meshRenderer);
    mRenderStartTime = clock::time();
}

void BatchRenderer::Update() {
    if (mInitRender || clock::HasReached(kJoiningDelay, clock::time() - mRenderStartTime)) return;
    // Set whatever comes of the attempt: a unit that cannot join yet is not tried again here.
    mInitRender = true;
    Join();
}

void BatchRenderer::Disabled() {
    Leave();
    ResetBatch();
}

void BatchRenderer::DisableBatch() {
    Disabled();
    SetEnabled(false);
}

// With m_stablePeriod at 3, a unit that stops joins again after three still checks, 21 calls after
// the last check that saw a change.
void BatchRenderer::WatchStillness() {
    if (++_callsSinceCheck < kCallsToACheck) return;
    _callsSinceCheck = 0;
    if (!canJoin()) return;

    const Pose pose{transform().position(), transform().rotation(),
                    m_meshRenderer->sharedMaterial()->offset};
    // The exchange stores the new pose and hands back the old one to compare. A shifted texture
    // counts as a change too, since a batch is drawn with one material.
    if (std::exchange(_lastPose, pose) != pose) {
        if (m_stablePeriod > 0 && _stableCount >= m_stablePeriod) Leave();
        ResetBatch();
    } else if (_stableCount < m_stablePeriod && ++_stableCount == m_stablePeriod) {
        // The count stops at the period, so this does not run again until the count is reset.
        Join();
    }
}

void BatchRenderer::Join() {
    if (!canJoin()) return;
    BatchRendererManager::Instance().AddRenderer(*this, m_batchStablePeriod);
    mState = BatchState::AddBatch;
}

// Makes no manager, since the scene may be on its way out.
void BatchRenderer::Leave() {
    const Ref<BatchRendererManager> manager = BatchRendererManager::sInstance;
    if (manager && manager->isEnabled()) manager->RemoveRenderer(*this);
}

}  // namespace tamberlode
