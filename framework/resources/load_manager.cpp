/*
 * Turns a list of assets into one ordered list of loaders and runs it in slices, frame by frame.
 * Load builds and registers the batch, Update runs loaders until the frame's time is spent, and
 * Complete ends the batch on the pass after the last loader. The asset loaders call back into
 * OnLoad and OnUnload, which keep the cache by path in step with them. Uncache takes a named batch
 * out and unloads it.
 */
#include "framework/resources/load_manager.h"

#include <chrono>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "framework/resources/bundles.h"
#include "framework/resources/resources_manager.h"

namespace tamberlode {

void LoadManager::Load(const std::vector<AssetLoadInfo>& assets, const Loaders& customLoaders,
                       Callback<void(float)> updateProgress, Callback<void()> completed) {
    Loaders batch;
    std::set<std::string> seen;
    for (const AssetLoadInfo& info : assets) {
        for (const std::string& dependency :
             Bundles::GetAllDependencies(ResourcesManager::GetBundleName(info.path))) {
            // Assets may share bundles: if one needs x and y and the next y and z, the batch gets
            // x, y and z once each.
            if (!seen.insert(dependency).second) continue;
            batch.push_back(std::make_shared<BundleLoader>(dependency));
        }
    }
    for (const AssetLoadInfo& info : assets) {
        const auto loader = std::make_shared<AssetLoader>(info.path, info.type);
        loader->onLoad = {this, &LoadManager::OnLoad};
        loader->onUnload = {this, &LoadManager::OnUnload};
        batch.push_back(loader);
    }
    batch.insert(batch.end(), customLoaders.begin(), customLoaders.end());
    // Custom loaders may hold nulls; they go here because UpdateProgress and Uncache call each
    // entry unchecked.
    std::erase(batch, nullptr);

    // First, so that a batch which is refused leaves the running one alone.
    cachedLoaders.Add(kCurrentCacheName, batch);
    loaders = std::move(batch);
    progress = 0;
    onUpdateProgress = std::move(updateProgress);
    onCompleted = std::move(completed);
    loading = true;
}

void LoadManager::Update() {
    if (!loading || !(FrameTime > 0)) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const std::chrono::duration<double, std::milli> budget(FrameTime);
    // The clock is read only between loaders, so at least one runs in each frame however small the
    // budget, and a slow one can overrun it.
    do {
        if (IsDone()) return Complete();
        UpdateProgress();
    } while (Clock::now() - start < budget);
}

void LoadManager::UpdateProgress() {
    if (!IsDone()) {
        const std::shared_ptr<Loader> loader = loaders[progress++];
        loader->Load();
    }
    // With four loaders the reports are 0.25, 0.5, 0.75 and 1. Testing IsDone first also spares an
    // empty batch the division by zero.
    onUpdateProgress(IsDone() ? 1 : static_cast<float>(progress) / static_cast<float>(Max()));
}

void LoadManager::Complete() {
    // Before the callback, which may start the next batch.
    loading = false;
    // Taken out of the member before the call, so a callback set by a Load inside it is not wiped
    // afterwards.
    std::exchange(onCompleted, nullptr)();
}

void LoadManager::Cache(const std::string& name) {
    // The new entry shares its loaders with the current one, so unloading under either name
    // unloads them for both.
    cachedLoaders.Add(name, loaders);
}

void LoadManager::Uncache(const std::string& name) {
    const Loaders batch = std::move(cachedLoaders[name]);
    cachedLoaders.Remove(name);
    for (const auto& loader : batch) loader->Unload();
}

void LoadManager::OnLoad(AssetLoader& loader) {
    // A failed load is kept as null, so a later lookup finds the path and gives null without the
    // warning.
    cachedAssets.Add(loader.assetPath, loader.asset ? loader.asset->asset : nullptr);
}

void LoadManager::OnUnload(AssetLoader& loader) {
    cachedAssets.Remove(loader.assetPath);
}

std::shared_ptr<Resource> LoadManager::FindCachedAsset(const std::string& path) const {
    if (const auto* cached = cachedAssets.Find(path)) return *cached;
    log::Warning("asset not found:" + path);
    return nullptr;
}

}  // namespace tamberlode
