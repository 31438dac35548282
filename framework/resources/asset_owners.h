// Components that release asset handles when their object is destroyed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/resources/asset.h"

namespace tamberlode {

// A request for an asset. Nothing is loaded until somebody calls Load.
struct AssetOperation {
    std::string assetPath;
    const Type& assetType;
    Callback<void()> completed;
    std::shared_ptr<Asset> asset;

    void Load();
    // Calls `completed` and forgets it.
    void Complete();
    void Unload();
};

// The requests of one object, by path.
class AssetHandler final : public Component {
public:
    // A queue and a time budget for loading over several frames. Nothing fills or reads them.
    std::vector<AssetOperation> opers;
    static inline float frameTime = 0;

    // Adds one to an object that has none.
    static AssetHandler& Get(SceneObject& object);

    // For a path that is known already, `completed` is called at once, in place of the earlier one.
    AssetOperation& AddOperation(const std::string& path, const Type& type,
                                 Callback<void()> completed = {});

private:
    void Destroyed() override;

    OrderedMap<std::string, AssetOperation> assets;

    DESCRIBE(AssetHandler, Component)
};

class ReleaseAssetOnDestroy final : public Component {
public:
    std::shared_ptr<Asset> asset;

    // An earlier handle of the object is dropped without being released.
    static ReleaseAssetOnDestroy& Register(SceneObject& object, std::shared_ptr<Asset> asset);

private:
    void Destroyed() override;

    DESCRIBE(ReleaseAssetOnDestroy, Component)
};

}  // namespace tamberlode
