// What a platform's folder of bundles holds. It is the object "AssetBundleManifest" of the bundle
// that is named like the folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/hash.h"
#include "engine/core/ordered_map.h"
#include "engine/core/resource.h"

namespace tamberlode {

class AssetBundleManifest final : public Resource {
public:
    static constexpr std::string_view kObjectName = "AssetBundleManifest";

    struct Entry {
        Hash128 hash;
        // Direct and indirect ones, each once.
        std::vector<std::string> dependencies;

        DESCRIBE(Entry, void, hash, dependencies)
    };

    OrderedMap<std::string, Entry> bundles;

    // A bundle that is not listed has a hash of zeros and no dependencies.
    Hash128 HashOf(std::string_view bundle) const;
    std::vector<std::string> DependenciesOf(std::string_view bundle) const;

    // Those named "base.variant", in the order of the list.
    std::vector<std::string> BundlesWithVariant() const;

    DESCRIBE(AssetBundleManifest, Resource, bundles)
};

}  // namespace tamberlode
