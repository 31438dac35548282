/*
 * Ties counted asset handles to the life of a scene object. GetOrAdd reuses the component that an
 * object already has, and the component's Destroyed hands its handles back. A released handle is
 * also set to null, so a second release through the same owner does nothing.
 */
#include "framework/resources/asset_owners.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/resources/resources_manager.h"

namespace tamberlode {
namespace {

template <class T>
T& GetOrAdd(SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component ? *component : object.AddComponent<T>();
}

void ReleaseOnce(std::shared_ptr<Asset>& handle) {
    if (handle) std::exchange(handle, nullptr)->Release();
}

}  // namespace

// Repeated calls keep the one handle, which matches the one Release that Unload makes.
void AssetOperation::Load() {
    if (!asset) asset = ResourcesManager::Load(assetPath, assetType);
}

void AssetOperation::Complete() {
    std::exchange(completed, nullptr)();
}

void AssetOperation::Unload() {
    ReleaseOnce(asset);
}

AssetHandler& AssetHandler::Get(SceneObject& object) {
    return GetOrAdd<AssetHandler>(object);
}

// A known path keeps its entry, its first type and its handle; the `type` passed this time is
// ignored.
AssetOperation& AssetHandler::AddOperation(const std::string& path, const Type& type,
                                           Callback<void()> completed) {
    AssetOperation* known = assets.Find(path);
    if (!known) return assets.Add(path, {path, type, std::move(completed)});
    known->completed = std::move(completed);
    known->Complete();
    return *known;
}

void AssetHandler::Destroyed() {
    for (auto& [path, operation] : assets) operation.Unload();
    assets.clear();
}

ReleaseAssetOnDestroy& ReleaseAssetOnDestroy::Register(SceneObject& object,
                                                       std::shared_ptr<Asset> asset) {
    auto& owner = GetOrAdd<ReleaseAssetOnDestroy>(object);
    owner.asset = std::move(asset);
    return owner;
}

void ReleaseAssetOnDestroy::Destroyed() {
    ReleaseOnce(asset);
}

}  // namespace tamberlode
