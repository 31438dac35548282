// Loads a batch of assets over as many frames as its time budget asks for, and keeps the objects
// by path. A new batch needs Clear first: a name or a path that is kept already is refused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/resources/loaders.h"

namespace tamberlode {

struct AssetLoadInfo {
    std::string path;
    const Type& type;
};

class LoadManager final : public Component {
public:
    using Loaders = std::vector<std::shared_ptr<Loader>>;

    static constexpr char kCurrentCacheName[] = "current";

    // Milliseconds of the wall clock for each frame. At 0 a batch stands still.
    double FrameTime = 8;

    // How many loaders have run, and how many there are.
    int Progress() const { return progress; }
    int Max() const { return static_cast<int>(loaders.size()); }
    bool Loading() const { return loading; }
    bool IsDone() const { return progress >= Max(); }

    // The bundles that the assets depend on come first, then the assets, then the custom loaders.
    void Load(const std::vector<AssetLoadInfo>& assets, const Loaders& customLoaders = {},
              Callback<void(float)> updateProgress = {}, Callback<void()> completed = {});
    // Runs the next loader. One that throws is not tried again.
    void UpdateProgress();
    void Complete();

    // Keeps the batch under a name, by which Uncache unloads it.
    void Cache(const std::string& name);
    void Uncache(const std::string& name);
    void Clear() { Uncache(kCurrentCacheName); }

    void OnLoad(AssetLoader& loader);
    void OnUnload(AssetLoader& loader);

    // Null when it is no T; with a warning, when the path was not loaded.
    template <class T>
    std::shared_ptr<T> GetCachedAsset(const std::string& path) const {
        return std::dynamic_pointer_cast<T>(FindCachedAsset(path));
    }

private:
    void Update() override;
    std::shared_ptr<Resource> FindCachedAsset(const std::string& path) const;

    int progress = 0;
    bool loading = false;
    Callback<void()> onCompleted;
    Callback<void(float)> onUpdateProgress;
    Loaders loaders;
    OrderedMap<std::string, Loaders> cachedLoaders;
    OrderedMap<std::string, std::shared_ptr<Resource>> cachedAssets;

    DESCRIBE(LoadManager, Component, FrameTime)
};

}  // namespace tamberlode
