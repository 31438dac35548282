/*
 * Keeps the list of assets for the pack and makes each new path known to the engine's resources.
 * Add() settles the path and the bundle's name, refuses clashes, and only then registers and
 * stores the asset, so a refused one leaves no trace.
 */
#include "tools/pack/catalogue.h"

#include <algorithm>

#include "engine/assets/bundle_file.h"
#include "engine/assets/resources.h"
#include "tools/pack/refusal.h"

namespace tamberlode::pack {

void Catalogue::Add(const std::string& path, std::shared_ptr<Resource> resource,
                    const std::string& sourceFile, Storage storage) {
    Entry entry{path, std::move(resource), sourceFile};
    if (storage == Storage::Bundle) {
        // The path loses its variant while the bundle is named from the full one, so variants
        // share a path but not a bundle.
        entry.path = path.substr(0, path.find('.'));
        entry.bundle = ToLower(NameInPath(path));
    }
    if (entry.bundle == kManifestBundle) throw Refusal({sourceFile}, "this name is reserved");
    for (const Entry& other : _entries) {
        // Assets from the same source file may share a bundle.
        if (!entry.bundle.empty() && other.bundle == entry.bundle &&
            other.sourceFile != sourceFile) {
            throw Refusal({sourceFile}, "has the same short name as " + other.sourceFile);
        }
    }
    // Of several variants, the first one added answers for the path, here as in Find().
    if (!Find(entry.path)) resources::Add(entry.path, entry.resource);
    _entries.push_back(std::move(entry));
}

// The pointer holds only until the next Add(), which may move the entries.
const Entry* Catalogue::Find(std::string_view path) const {
    const auto found = std::ranges::find(_entries, path, &Entry::path);
    return found == _entries.end() ? nullptr : &*found;
}

const Entry& Catalogue::EntryOf(const Resource& resource) const {
    // Compares the objects themselves, because variants cannot be told apart by path.
    for (const Entry& entry : _entries) {
        if (entry.resource.get() == &resource) return entry;
    }
    throw MissingKeyError(Format("\"{0}\" is not part of the pack", resource.name));
}

}  // namespace tamberlode::pack
