// The steps of a batch (load_manager.h). Unloading one that never ran does nothing.
#pragma once

#include <memory>
#include <string>

#include "framework/resources/asset.h"

namespace tamberlode {

class Bundle;

class Loader {
public:
    virtual ~Loader() = default;

    virtual void Load() = 0;
    virtual void Unload() = 0;
};

class AssetLoader final : public Loader {
public:
    AssetLoader(std::string path, const Type& type) : assetPath(std::move(path)), assetType(type) {}

    std::string assetPath;
    const Type& assetType;
    std::shared_ptr<Asset> asset;
    Callback<void(AssetLoader&)> onLoad;
    Callback<void(AssetLoader&)> onUnload;

    void Load() override;
    // Empties the handle for all its holders, whatever its count.
    void Unload() override;
};

class BundleLoader final : public Loader {
public:
    explicit BundleLoader(std::string name) : bundleName(std::move(name)) {}

    std::string bundleName;
    std::shared_ptr<Bundle> bundle;

    void Load() override;
    // The bundle stays registered and counted.
    void Unload() override;
};

}  // namespace tamberlode
