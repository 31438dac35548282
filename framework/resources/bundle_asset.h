// The handles that ResourcesManager hands out. Each keeps its bundle counted until it is unloaded.
#pragma once

#include <memory>

#include "framework/resources/asset.h"
#include "framework/resources/bundle.h"

namespace tamberlode {

class BundleAsset : public Asset {
public:
    using Asset::Asset;

    // Null when the manifest lacks the name.
    std::shared_ptr<Bundle> request;

protected:
    void OnLoad() override;
    void OnUnload() override;
};

// Waits for the bundle and its dependencies, then for the object.
class BundleAssetAsync final : public BundleAsset {
public:
    using BundleAsset::BundleAsset;

    bool isDone() override;

private:
    enum class Stage { Bundles, Object, Finished };

    void OnLoad() override;
    void OnUnload() override;
    Stage AwaitBundles();

    std::shared_ptr<PendingLoad> assetBundleRequest;
    Stage loadState = Stage::Bundles;
};

}  // namespace tamberlode
