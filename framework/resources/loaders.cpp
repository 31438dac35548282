/*
 * Carries out the two kinds of batch step: each keeps the handle it loaded, and asset steps also
 * report to their listener.
 */
#include "framework/resources/loaders.h"

#include "framework/resources/bundles.h"
#include "framework/resources/resources_manager.h"

namespace tamberlode {

void AssetLoader::Load() {
    // Stored before onLoad, whose listener reads it.
    asset = ResourcesManager::Load(assetPath, assetType);
    onLoad(*this);
}

void AssetLoader::Unload() {
    if (!asset) return;
    asset->Unload();
    onUnload(*this);
}

void BundleLoader::Load() {
    bundle = Bundles::Load(bundleName);
}

void BundleLoader::Unload() {
    if (bundle) bundle->Unload();
}

}  // namespace tamberlode
