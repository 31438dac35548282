/*
 * Opens bundles and turns their stored objects into live resources on request. Open checks and
 * splits the bytes, then puts the bundle at the front of a list that the whole program shares.
 * Load hands out an entry's decoded object or has Decode build it; Decode follows links through
 * LoadLinked, which leads back to Load in this bundle or another open one. The list holds bundles
 * by Ref, so an entry may be empty and is checked before use.
 */
#include "engine/assets/asset_bundle.h"

#include <algorithm>

#include "engine/assets/bundle_manifest.h"
#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"

namespace tamberlode {
namespace {

// Load starts at depth 0 and each link adds 1, so 32 links in a row still work and the 33rd
// throws. An object is cached only after its links are done, so a circle such as A to B to A never
// meets a cached copy and ends here.
constexpr int kLongestChainOfLinks = 32;

// Newest first, so that a dependency wins over a built-in copy of its object.
std::vector<Ref<AssetBundle>>& openBundles() {
    // Never destroyed, so it stays usable while other statics are torn down at exit.
    static auto& bundles = *new std::vector<Ref<AssetBundle>>;
    return bundles;
}

std::shared_ptr<AssetBundle> OpenFile(const std::string& path) {
    return AssetBundle::Open(files::Read(path, AssetBundle::kLargestFile), path);
}

template <class Opening>
std::shared_ptr<AssetBundle> OpenOrLog(const Opening& open) {
    try {
        return open();
    } catch (const Error& error) {
        log::Error(error.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view bytes, std::string source) {
    auto bundle = std::make_shared<AssetBundle>();
    try {
        for (StoredObject& stored : DecodeBundle(bytes)) {
            // Of two objects with the same path, the later one replaces the earlier.
            Entry& entry = bundle->_byPath[stored.path];
            entry.stored = std::move(stored);
        }
    } catch (const ParseError& error) {
        throw ParseError(Format("The bundle {0} is damaged: {1}", source, error.what()));
    }
    // Moved only now, because the message above still needs it.
    bundle->_source = std::move(source);
    std::erase(openBundles(), Ref<AssetBundle>());
    openBundles().insert(openBundles().begin(), *bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromBytes(std::string_view bytes,
                                                        std::string source) {
    return OpenOrLog([&] { return Open(bytes, std::move(source)); });
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    return files::Exists(path) ? OpenOrLog([&] { return OpenFile(path); }) : nullptr;
}

std::shared_ptr<PendingLoad> AssetBundle::LoadFromFileAsync(std::string path) {
    return PendingLoad::Start([path = std::move(path)] { return LoadFromFile(path); });
}

std::shared_ptr<Resource> AssetBundle::LoadAsset(std::string_view name, const Type& type) {
    const std::string wanted = ToLower(name);
    for (auto& [path, entry] : _byPath) {
        if (ToLower(NameInPath(path)) != wanted) continue;
        // The class is known only once the object is decoded, so a namesake of another class is
        // decoded too, and one that cannot be decoded ends the search with its error.
        std::shared_ptr<Resource> object = Load(entry, 0);
        if (TypedPointer::To(*object).type->DerivesFrom(type)) return object;
    }
    return nullptr;
}

std::shared_ptr<PendingLoad> AssetBundle::LoadAssetAsync(std::string name, const Type& type) {
    // Holds the bundle open until the work is done or dropped. The type is held by reference and
    // must outlive the work.
    return PendingLoad::Start([bundle = shared_from_this(), name = std::move(name), &type] {
        return bundle->LoadAsset(name, type);
    });
}

std::shared_ptr<Resource> AssetBundle::LoadPath(std::string_view path) {
    Entry* entry = _byPath.Find(path);
    return entry ? Load(*entry, 0) : nullptr;
}

std::vector<std::string> AssetBundle::paths() const {
    std::vector<std::string> all;
    for (const auto& [path, entry] : _byPath) all.push_back(path);
    return all;
}

int AssetBundle::UnloadUnusedAssets() {
    int unloaded = 0;
    // An object may be the last to hold another, so the walk goes on until a round frees nothing.
    for (int round = -1; round != unloaded;) {
        round = unloaded;
        for (const Ref<AssetBundle>& bundle : openBundles()) {
            if (!bundle) continue;
            for (auto& [path, entry] : bundle->_byPath) {
                // One use is the entry's own pointer. If A is the last to hold B and B comes
                // first, round one frees A, round two frees B, and round three finds nothing and
                // ends the loop with 2.
                if (!entry.decoded || entry.decoded.use_count() > 1) continue;
                entry.decoded.reset();
                ++unloaded;
            }
        }
    }
    return unloaded;
}

std::shared_ptr<Resource> AssetBundle::Load(Entry& entry, int depth) {
    if (entry.decoded) return entry.decoded;
    try {
        return entry.decoded = Decode(entry.stored, depth);
    } catch (const Error& error) {
        // Only the outermost call adds the path and source, so an error deep in a chain of links
        // is wrapped once.
        if (depth > 0) throw;
        throw ParseError(Format("Cannot load \"{0}\" from the bundle {1}: {2}", entry.stored.path,
                                _source, error.what()));
    }
}

std::shared_ptr<Resource> AssetBundle::Decode(StoredObject& stored, int depth) {
    if (depth > kLongestChainOfLinks) throw ParseError("its links run in a circle");
    const auto link = [&](TypedPointer reference, const Json& path) {
        const std::shared_ptr<Resource> linked = LoadLinked(path.text(), depth + 1);
        if (!reference.type->point(reference.address, linked.get())) {
            throw ParseError(Format("\"{0}\" is of the wrong class", path.text()));
        }
    };
    const std::shared_ptr<Resource> resource = types::Create<Resource>(stored.className);
    FromJson(TypedPointer::To(*resource), Json::FromCbor(stored.fields), {.link = link});
    resource->name = NameInPath(stored.path);
    resource->payload = std::move(stored.payload);
    // Runs last, so that the hook finds the fields, the links and the name in place.
    resource->OnAfterDeserialize();
    return resource;
}

std::shared_ptr<Resource> AssetBundle::LoadLinked(const std::string& path, int depth) {
    if (Entry* own = _byPath.Find(path)) return Load(*own, depth);
    for (const Ref<AssetBundle>& other : openBundles()) {
        if (Entry* entry = other ? other->_byPath.Find(path) : nullptr) {
            return other->Load(*entry, depth);
        }
    }
    throw ParseError(Format("no open bundle holds \"{0}\"", path));
}

void VerifyBundles(const std::string& platformFolder) {
    const std::string folder = platformFolder + "/";
    // For "x/Android" this is "x/Android/Android".
    const std::string platformBundle = folder + std::string(NameInPath(platformFolder));
    const auto manifest = std::dynamic_pointer_cast<AssetBundleManifest>(
        OpenFile(platformBundle)->LoadPath(AssetBundleManifest::kObjectName));
    if (!manifest) throw ParseError(Format("The bundle {0} holds no manifest", platformBundle));
    for (const auto& [name, entry] : manifest->bundles) {
        const std::string path = folder + name;
        // This hash covers the whole file, signature and stored checksum included, unlike the
        // checksum that Open tests.
        if (Hash128::Of(files::Read(path, AssetBundle::kLargestFile)) == entry.hash) continue;
        throw ParseError(Format("The bundle {0} is damaged: it does not match the manifest", path));
    }
}

}  // namespace tamberlode
