/*
 * Loads an asset out of its bundle and holds one count on that bundle until OnUnload. The plain
 * kind does all its loading in OnLoad. The async kind only requests the bundle there, and later
 * isDone() calls move it through its stages, so the load advances only while somebody asks.
 */
#include "framework/resources/bundle_asset.h"

#include <utility>

#include "framework/resources/bundles.h"
#include "framework/resources/resources_manager.h"

namespace tamberlode {

void BundleAsset::OnLoad() {
    request = Bundles::Load(ResourcesManager::GetBundleName(assetPath));
    if (request) asset = request->LoadAsset(ResourcesManager::GetAssetName(assetPath), assetType);
}

void BundleAsset::OnUnload() {
    if (request) std::exchange(request, nullptr)->Release();
}

bool BundleAssetAsync::isDone() {
    if (!request) return true;
    if (loadState == Stage::Bundles) loadState = AwaitBundles();
    if (loadState == Stage::Object && assetBundleRequest->isDone()) {
        asset = std::exchange(assetBundleRequest, nullptr)->Result();
        loadState = Stage::Finished;
    }
    return loadState == Stage::Finished;
}

void BundleAssetAsync::OnLoad() {
    request = Bundles::LoadAsync(ResourcesManager::GetBundleName(assetPath));
}

void BundleAssetAsync::OnUnload() {
    BundleAsset::OnUnload();
    assetBundleRequest = nullptr;
    loadState = Stage::Bundles;
}

BundleAssetAsync::Stage BundleAssetAsync::AwaitBundles() {
    bool allDone = request->isDone();
    bool failed = request->error().has_value();
    // Each dependency is asked, even after one is found unfinished, because isDone() is what takes
    // in arrived data and settles the error read after it.
    for (const auto& dependency : request->dependencies) {
        allDone &= dependency->isDone();
        failed |= dependency->error().has_value();
    }
    // Checked before `allDone`, so one failure ends the wait, with a null asset, while others are
    // still on their way.
    if (failed) return Stage::Finished;
    if (!allDone) return Stage::Bundles;

    assetBundleRequest =
        request->LoadAssetAsync(ResourcesManager::GetAssetName(assetPath), assetType);
    return assetBundleRequest ? Stage::Object : Stage::Finished;
}

}  // namespace tamberlode
