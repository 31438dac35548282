// Everything that goes into a pack. An asset that is added can at once be found by its path among
// the resources, wherever it will be stored; that is how YAML, Validate() and the checks reach it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resource.h"

namespace tamberlode::pack {

enum class Storage { BuiltIn, Bundle };

struct Entry {
    std::string path;
    std::shared_ptr<Resource> resource;
    std::string sourceFile;
    std::string bundle;  // empty for a built-in resource
};

class Catalogue {
public:
    // A bundle is named like the asset, in lower case. "Templates/Door.small" is the variant
    // "small" of "Templates/Door".
    void Add(const std::string& path, std::shared_ptr<Resource> resource,
             const std::string& sourceFile, Storage storage);

    const std::vector<Entry>& entries() const { return _entries; }

    // Null when there is none.
    const Entry* Find(std::string_view path) const;
    const Entry& EntryOf(const Resource& resource) const;

private:
    std::vector<Entry> _entries;
};

// The bundle that holds "Manifest.txt".
constexpr std::string_view kManifestBundle = "manifest";

}  // namespace tamberlode::pack
