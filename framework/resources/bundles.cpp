/*
 * Keeps the loaded bundles by name and counts their use. A start-up reads the manifest out of the
 * platform's own bundle, and without a manifest later loads give null. A load maps the name to its
 * preferred variant, finds or creates the bundle, raises its count and, for a new one, loads the
 * dependencies in the same way. Releasing only lowers a count; the unloading is left to Update,
 * which has to be called again and again for unused bundles to go.
 */
#include "framework/resources/bundles.h"

#include <algorithm>
#include <utility>

#include "engine/assets/bundle_manifest.h"
#include "engine/core/log.h"
#include "framework/data/path_tool.h"

namespace tamberlode {
namespace {

enum class Pace { AtOnce, Async };

// Given to the platform's bundle, whose hash cannot be looked up because the manifest is read from
// it.
constexpr Hash128 kPlatformBundleVersion{1, 0, 0, 0};

struct Registry {
    std::shared_ptr<AssetBundleManifest> manifest;
    OrderedMap<std::string, std::shared_ptr<Bundle>> bundles;
};

// Allocated once and not destroyed, so it can still be used while other static objects are torn
// down at exit.
Registry& registry() {
    static auto& loaded = *new Registry;
    return loaded;
}

// An address with a scheme gives a BundleWWW whatever the pace, so a bundle asked for at once may
// still be on its way.
std::shared_ptr<Bundle> CreateBundle(const std::string& address, Hash128 version, Pace pace) {
    for (const char* scheme : {"http://", "https://", "file://", "ftp://"}) {
        if (address.starts_with(scheme)) return std::make_shared<BundleWWW>(address, version);
    }
    if (pace == Pace::Async) return std::make_shared<BundleAsync>(address, version);
    return std::make_shared<Bundle>(address, version);
}

std::shared_ptr<Bundle> Retain(const std::string& name, Hash128 version, Pace pace) {
    std::shared_ptr<Bundle> bundle;
    if (const auto* known = registry().bundles.Find(name)) {
        bundle = *known;
    } else {
        PathTool::CheckStaysInFolder(name);
        bundle = CreateBundle(Bundles::GetDataPath(name) + name, version, pace);
        bundle->name = name;
        registry().bundles.Add(name, bundle);
    }
    // A known one too, and what it depends on: a batch unloads bundles and leaves them registered.
    for (const auto& dependency : bundle->dependencies) dependency->Load();
    bundle->Load();
    bundle->Retain();
    return bundle;
}

std::shared_ptr<Bundle> LoadInternal(const std::string& requested, Pace pace) {
    if (!registry().manifest) return nullptr;
    const std::string name = Bundles::RemapVariantName(requested);
    // Read before Retain, which registers the name. Only a new bundle takes counts on its
    // dependencies: if A needs B, loading A twice leaves A at 2 and B at 1, and both counts on A
    // must go before B's is released.
    const bool isNew = !registry().bundles.contains(name);
    const auto bundle = Retain(name, registry().manifest->HashOf(name), pace);
    if (isNew) {
        // The bundle is registered by now, so a dependency that leads back to it finds it known
        // and the recursion ends.
        for (const std::string& dependency : Bundles::GetAllDependencies(name)) {
            bundle->dependencies.push_back(LoadInternal(dependency, pace));
        }
    }
    return bundle;
}

std::shared_ptr<Bundle> LoadPlatformBundle(const std::string& path, Pace pace) {
    Bundles::activeVariants.clear();
    Bundles::dataPath = path;
    const std::optional<std::string> name = Utility::GetPlatformName();
    return name ? Retain(*name, kPlatformBundleVersion, pace) : nullptr;
}

// A failed read leaves the manifest null, even if an earlier start-up had read one, so Load and
// LoadAsync then give null.
bool ReadManifest(Bundle& platformBundle) {
    registry().manifest = platformBundle.LoadAsset<AssetBundleManifest>(
        std::string(AssetBundleManifest::kObjectName));
    return registry().manifest != nullptr;
}

}  // namespace

std::optional<std::string> Utility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor: return "Windows";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::WebGL: return "WebGL";
        case RuntimePlatform::tvOS: return "tvOS";
        // Without a folder name Initialize returns false, and InitializeAsync ends without calling
        // back.
        default: return std::nullopt;
    }
}

std::optional<std::string> Utility::GetPlatformName() {
    return GetPlatformForAssetBundles(application::platform());
}

bool Bundles::Initialize(const std::string& path) {
    const auto platformBundle = LoadPlatformBundle(path, Pace::AtOnce);
    return platformBundle && !platformBundle->error() && ReadManifest(*platformBundle);
}

Routine Bundles::InitializeAsync(std::string path, Callback<void(Bundle&)> onComplete) {
    const auto platformBundle = LoadPlatformBundle(path, Pace::Async);
    if (!platformBundle) co_return;
    co_await WaitUntilDone(platformBundle);
    if (platformBundle->error()) {
        log::Error(Format("tavrin: {0}", platformBundle->error()));
        co_return;
    }
    if (!ReadManifest(*platformBundle)) co_return;

    const auto manifestBundle = LoadAsync(kManifestBundle);
    co_await WaitUntilDone(manifestBundle);
    if (!manifestBundle->error()) onComplete(*manifestBundle);
}

std::shared_ptr<Bundle> Bundles::Load(const std::string& name) {
    return LoadInternal(name, Pace::AtOnce);
}

std::shared_ptr<Bundle> Bundles::LoadAsync(const std::string& name) {
    return LoadInternal(name, Pace::Async);
}

void Bundles::UnloadDependencies(Bundle& bundle) {
    for (const auto& dependency : std::exchange(bundle.dependencies, {})) dependency->Release();
}

void Bundles::Update() {
    // Collected first, because removing entries while walking the map would upset the loop. The
    // list also keeps each bundle alive after its registry entry is gone.
    std::vector<std::shared_ptr<Bundle>> unused;
    for (const auto& [name, bundle] : registry().bundles) {
        if (bundle->references <= 0 && bundle->isDone()) unused.push_back(bundle);
    }
    for (const auto& bundle : unused) {
        registry().bundles.Remove(bundle->name);
        bundle->Unload();
        UnloadDependencies(*bundle);
    }
}

std::vector<std::string> Bundles::GetAllDependencies(const std::string& name) {
    if (!registry().manifest) throw NoneError("The bundle manifest has not been read");
    return registry().manifest->DependenciesOf(name);
}

std::string Bundles::GetDataPath(const std::string& name) {
    for (const auto& provider : overrideBaseDownloadingURL.Split()) {
        if (const auto path = provider(name)) return *path;
    }
    return dataPath;
}

// Only the part before the first dot is compared, so a request for "ui.sd" can give "ui.hd". With
// activeVariants {"hd", "sd"}, "ui.sd" has rank 1 and "ui.hd" rank 0, so "ui.hd" wins in whatever
// order the manifest lists them.
std::string Bundles::RemapVariantName(const std::string& name) {
    if (!registry().manifest) return name;
    const std::string baseName = Split(name, '.').front();
    std::optional<std::string> best;
    auto bestRank = activeVariants.end();
    for (const std::string& candidate : registry().manifest->BundlesWithVariant()) {
        const std::vector<std::string> parts = Split(candidate, '.');
        if (parts.size() < 2 || parts[0] != baseName) continue;
        const auto rank = std::find(activeVariants.begin(), activeVariants.end(), parts[1]);
        // When no variant is active every rank is end(), so the first candidate is kept and the
        // warning below follows.
        if (best && rank >= bestRank) continue;
        best = candidate;
        bestRank = rank;
    }
    if (best && bestRank == activeVariants.end()) {
        log::Warning(
            "Ambigious asset bundle variant chosen because there was no matching active variant: " +
            *best);
    }
    return best.value_or(name);
}

}  // namespace tamberlode
