/*
 * Looks up the hashes and dependencies of listed bundles by name and picks out the variants.
 */
#include "engine/assets/bundle_manifest.h"

namespace tamberlode {

Hash128 AssetBundleManifest::HashOf(std::string_view bundle) const {
    const Entry* entry = bundles.Find(bundle);
    return entry ? entry->hash : Hash128();
}

std::vector<std::string> AssetBundleManifest::DependenciesOf(std::string_view bundle) const {
    const Entry* entry = bundles.Find(bundle);
    return entry ? entry->dependencies : std::vector<std::string>();
}

std::vector<std::string> AssetBundleManifest::BundlesWithVariant() const {
    std::vector<std::string> names;
    for (const auto& [bundle, entry] : bundles) {
        // Any dot counts: "heroes.hd" is picked and "heroes" is not.
        if (bundle.find('.') != std::string::npos) names.push_back(bundle);
    }
    return names;
}

}  // namespace tamberlode
