/*
 * Turns the finished catalogue into the files that the game loads: one file of built-in resources
 * and a folder of bundles with their manifests. Links first stores each entry and notes what it
 * links to. From these links come the extra resources that must be built in and the bundles that
 * each bundle depends on. The manifest is encoded last, since it holds the hashes of the others.
 */
#include "tools/pack/output.h"

#include <algorithm>
#include <map>

#include "engine/assets/bundle_file.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/files.h"
#include "tools/pack/folder.h"
#include "tools/pack/listings.h"
#include "tools/pack/refusal.h"

namespace tamberlode::pack {
namespace {

using Entries = std::vector<const Entry*>;

template <class T>
void AddOnce(std::vector<T>& list, const T& element) {
    if (std::ranges::count(list, element) == 0) list.push_back(element);
}

// Each entry as it is stored, and what it links to.
class Links {
public:
    // Storing a resource calls back for each link, which both records the linked entry and answers
    // with its path. Entries are known by their address, so the catalogue must outlive this object
    // and stay unchanged.
    explicit Links(const Catalogue& catalogue) {
        for (const Entry& entry : catalogue.entries()) {
            Stored& stored = _stored[&entry];
            stored.object =
                StoredObject::From(entry.path, *entry.resource, [&](const Resource& to) {
                    return stored.links.emplace_back(&catalogue.EntryOf(to))->path;
                });
        }
    }

    // All that the entries link to, directly or not.
    Entries Reach(const Entries& from) const {
        Entries reached;
        Entries trail;
        for (const Entry* entry : from) Follow(*entry, trail, reached);
        return reached;
    }

    std::string Encode(const Entries& entries) const {
        std::vector<StoredObject> objects;
        for (const Entry* entry : entries) objects.push_back(_stored.at(entry).object);
        return EncodeBundle(objects);
    }

private:
    struct Stored {
        StoredObject object;
        Entries links;
    };

    // Goes depth first and adds a link after all that it leads to: if A links to B and B to C,
    // starting from A gives C, then B. The starting entry is not added itself. The trail holds the
    // entries between the start and here, so meeting one of them again means a circle, which would
    // otherwise recurse without end.
    void Follow(const Entry& entry, Entries& trail, Entries& reached) const {
        trail.push_back(&entry);
        for (const Entry* link : _stored.at(&entry).links) {
            if (std::ranges::count(trail, link) > 0) {
                throw Refusal({entry.sourceFile},
                              Format("names \"{0}\", which leads back to it", link->path));
            }
            // Already followed to its end by another way, so neither it nor what lies below it
            // needs a second visit.
            if (std::ranges::count(reached, link) > 0) continue;
            Follow(*link, trail, reached);
            reached.push_back(link);
        }
        trail.pop_back();
    }

    std::map<const Entry*, Stored> _stored;
};

std::string EncodeAssetManifest(const Catalogue& catalogue) {
    TextAsset text;
    text.payload = AssetManifest(catalogue);
    return EncodeBundle({StoredObject::From("Manifest.txt", text)});
}

// The contents must be complete, because files in the folder with other names are removed. That
// clears away bundles that no longer exist.
void ReplaceFolder(const std::string& folder, const std::map<std::string, std::string>& contents) {
    for (const auto& [name, bytes] : contents) WriteIfChanged(folder + "/" + name, bytes);
    for (const std::string& file : files::FilesIn(folder)) {
        if (!contents.contains(std::string(NameInPath(file)))) files::Remove(file);
    }
}

}  // namespace

void WritePack(const Catalogue& catalogue, const std::string& folder, const std::string& platform) {
    const Links links(catalogue);
    std::map<std::string, Entries> byBundle;
    Entries builtIn;
    for (const Entry& entry : catalogue.entries()) {
        (entry.bundle.empty() ? builtIn : byBundle[entry.bundle]).push_back(&entry);
    }
    // The first scene comes before any bundle is open, so the built-in resources stand alone.
    for (const Entry* needed : links.Reach(builtIn)) AddOnce(builtIn, needed);

    std::map<std::string, std::string> bundles;
    AssetBundleManifest manifest;
    // Dependencies include the indirect ones, each named once. Entries without a bundle are left
    // out because they are built in, and so is the bundle itself.
    for (const auto& [name, entries] : byBundle) {
        bundles[name] = links.Encode(entries);
        std::vector<std::string>& dependencies = manifest.bundles[name].dependencies;
        for (const Entry* needed : links.Reach(entries)) {
            if (!needed->bundle.empty() && needed->bundle != name)
                AddOnce(dependencies, needed->bundle);
        }
    }
    // Added before the hashes are taken, so that this bundle is listed in the manifest like the
    // others.
    bundles[std::string(kManifestBundle)] = EncodeAssetManifest(catalogue);
    for (const auto& [name, bytes] : bundles) manifest.bundles[name].hash = Hash128::Of(bytes);
    // Must follow the loop over the hashes: this bundle contains the manifest, so it can neither
    // be hashed into it nor be encoded before it is complete.
    bundles[platform] =
        EncodeBundle({StoredObject::From(std::string(AssetBundleManifest::kObjectName), manifest)});

    WriteIfChanged(Format("{0}/{1}", folder, resources::kFileName), links.Encode(builtIn));
    ReplaceFolder(Format("{0}/AssetBundles/{1}", folder, platform), bundles);
}

}  // namespace tamberlode::pack
