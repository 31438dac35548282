/*
 * Keeps idle scene objects in one shared stack and parks them under a root made at the first
 * release. Release changes the parent before the stack's callback switches the object off; Get
 * lets the stack switch it on, then detaches it.
 */
#include "framework/resources/game_object_pool.h"

#include "engine/scene/clock.h"

namespace tamberlode {
namespace {

ObjectPool<SceneObject> sGameObjectPool(&GameObjectPool::OnGet, &GameObjectPool::OnRelease);
Ref<SceneObject> sRoot;

}  // namespace

SceneObject& GameObjectPool::Get() {
    SceneObject& object = *sGameObjectPool.Get();
    object.SetParent(nullptr);
    return object;
}

void GameObjectPool::Release(SceneObject& toRelease) {
    if (!sRoot) {
        sRoot = SceneObject::Create("GameObjectPool");
        sRoot->KeepAcrossScenes();
    }
    toRelease.SetParent(sRoot.get());
    sGameObjectPool.Release(toRelease);
}

void GameObjectPoolAutoDestroy::Enabled() {
    mStartTime = clock::time();
    mStart = true;
}

void GameObjectPoolAutoDestroy::Update() {
    const bool isOverdue = !clock::HasReached(mStartTime + Destroy_Time, clock::time());
    if (!mStart || !isOverdue) return;
    // Cleared before the release, so one enabling hands the object back at most once; the next
    // Enabled arms it again.
    mStart = false;
    GameObjectPool::Release(object());
}

}  // namespace tamberlode
