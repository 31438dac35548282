/*
 * Gives out assets by name from one list of counted handles and sweeps those that no one holds.
 * Start-up comes first: it reads the bundle manifest, then the asset manifest from its own bundle,
 * by which names are resolved. Load and LoadAsync reuse a listed handle or make one, and add a
 * reference. Update polls the handles, unloads the unused ones and then starts a delayed clean-up.
 */
#include "framework/resources/resources_manager.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "framework/resources/bundle_asset.h"
#include "framework/resources/bundles.h"
#include "framework/resources/manifest.h"

namespace tamberlode {
namespace {

Manifest manifest;

// Oldest first.
std::vector<std::shared_ptr<Asset>>& assets() {
    // Never deleted, so handles can still be reached while other statics are destroyed at exit.
    static auto& handles = *new std::vector<std::shared_ptr<Asset>>;
    return handles;
}

std::string BundleFolder() {
    return Format("{0}/AssetBundles/{1}/", application::streamingAssetsPath(),
                  Utility::GetPlatformName());
}

void ReadAssetManifest(Bundle& bundle) {
    const auto text = bundle.LoadAsset<TextAsset>("Manifest.txt");
    if (!text) return;
    manifest.LoadJson(text->text());
    bundle.Release();
}

template <class Handle>
std::shared_ptr<Asset> LoadInternal(std::string_view name, const Type& type) {
    // Matched by name alone, so LoadAsync of a name that Load has listed gets that same handle,
    // and the other way round.
    const auto known = std::find_if(assets().begin(), assets().end(),
                                    [&](const auto& handle) { return handle->assetPath == name; });
    std::shared_ptr<Asset> handle = known == assets().end() ? nullptr : *known;
    if (!handle) {
        // Listed before it loads. If Load throws, the handle stays in the list without a reference
        // from here, and until it is swept another request finds it and does not try again.
        handle = assets().emplace_back(std::make_shared<Handle>(std::string(name), type));
        handle->Load();
    }
    handle->Retain();
    return handle;
}

}  // namespace

bool ResourcesManager::Initialize() {
    if (!Bundles::Initialize(BundleFolder())) throw FileError("bundle manifest not exist.");
    const auto bundle = Bundles::Load(Bundles::kManifestBundle);
    if (!bundle || bundle->error()) throw FileError("assets manifest not exist.");
    ReadAssetManifest(*bundle);
    return true;
}

void ResourcesManager::InitializeBundleAsync(Callback<void()> onComplete) {
    StartRoutine(Bundles::InitializeAsync(BundleFolder(), [onComplete](Bundle& bundle) {
        ReadAssetManifest(bundle);
        onComplete();
    }));
}

std::shared_ptr<Asset> ResourcesManager::Load(std::string_view name, const Type& type) {
    return LoadInternal<BundleAsset>(name, type);
}

std::shared_ptr<Asset> ResourcesManager::LoadAsync(std::string_view name, const Type& type) {
    return LoadInternal<BundleAssetAsync>(name, type);
}

std::string ResourcesManager::GetBundleName(std::string_view name) {
    return manifest.FindBundleName(name);
}

std::string ResourcesManager::GetAssetName(std::string_view path) {
    return Manifest::GetAssetName(path);
}

const Type& ResourcesManager::RegisteredType(const std::type_info& info) {
    if (const Type* type = types::Find(info)) return *type;
    throw CastError("The class " + ClassName(info) + " is not registered");
}

void ResourcesManager::Update() {
    bool isAnyUnloaded = false;
    // By index, since a listener may load more.
    for (std::size_t i = 0; i < assets().size();) {
        // Refers to the asset itself, not to its slot in the list, so it stays valid when a
        // listener's load makes the list grow.
        Asset& handle = *assets()[i];
        if (handle.Update() || handle.references > 0) {
            ++i;
            continue;
        }
        handle.Unload();
        // The index stays put, since the next handle moves into the gap: with a, b and c, erasing
        // b at 1 brings c to 1.
        assets().erase(assets().begin() + static_cast<std::ptrdiff_t>(i));
        isAnyUnloaded = true;
    }
    if (isAnyUnloaded) {
        // A clean-up still waiting from an earlier sweep is replaced, so sweeps in quick
        // succession share one.
        gc.Stop();
        gc = StartRoutine(CleanUp());
    }
    Bundles::Update();
}

// There is no garbage to collect first: an object is freed with the last pointer to it. What stays
// is what the open bundles keep decoded for no one.
Routine ResourcesManager::CleanUp() {
    co_await NextFrame{};
    AssetBundle::UnloadUnusedAssets();
}

}  // namespace tamberlode
