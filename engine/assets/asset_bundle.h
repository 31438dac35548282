// An open bundle of resources. It is checked whole when it is opened, and each object is decoded
// when it is first asked for. The objects that it links to must be in a bundle that is open then:
// its dependencies (bundle_manifest.h) and the built-in resources.
//
// Dropping the last pointer to a bundle unloads it; an object lasts for as long as it is in use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle_file.h"
#include "engine/assets/pending_load.h"
#include "engine/core/ordered_map.h"
#include "engine/core/resource.h"

namespace tamberlode {

struct Type;

class AssetBundle final : public Object, public std::enable_shared_from_this<AssetBundle> {
public:
    // The most that is read of a bundle's file; the built-in resources are under 2 MiB.
    static constexpr std::size_t kLargestFile = std::size_t{256} << 20;

    // `source` is the file or address that messages name. Damaged bytes are a ParseError.
    static std::shared_ptr<AssetBundle> Open(std::string_view bytes, std::string source);

    // These give null instead of throwing. They log one error for a bundle that is damaged or
    // unreadable, and nothing for a file that is not there.
    static std::shared_ptr<AssetBundle> LoadFromBytes(std::string_view bytes, std::string source);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<PendingLoad> LoadFromFileAsync(std::string path);

    // The file or address that it came from.
    const std::string& name() const { return _source; }

    // The object of that name, in any case, and of that class or one below it; or null. An object
    // that cannot be decoded is a ParseError.
    std::shared_ptr<Resource> LoadAsset(std::string_view name, const Type& type);
    std::shared_ptr<PendingLoad> LoadAssetAsync(std::string name, const Type& type);

    // The object at exactly that path, or null.
    std::shared_ptr<Resource> LoadPath(std::string_view path);
    std::vector<std::string> paths() const;

    // Lets go of the decoded objects of every open bundle that nobody else holds, so that they are
    // freed; each is decoded again when it is next asked for. Gives how many it let go.
    static int UnloadUnusedAssets();

private:
    struct Entry {
        StoredObject stored;
        std::shared_ptr<Resource> decoded;
    };

    std::shared_ptr<Resource> Load(Entry& entry, int depth);
    std::shared_ptr<Resource> Decode(StoredObject& stored, int depth);
    std::shared_ptr<Resource> LoadLinked(const std::string& path, int depth);

    std::string _source;
    OrderedMap<std::string, Entry> _byPath;
};

// Checks every bundle of a platform's folder ("…/AssetBundles/Android") against the manifest, so
// that a broken installation shows at start-up. The first that is missing or differs is thrown.
void VerifyBundles(const std::string& platformFolder);

}  // namespace tamberlode
