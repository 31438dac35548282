// Writes a streaming-assets folder:
//
//     resources                       the built-in resources
//     AssetBundles/Android/Android    the bundle manifest
//     AssetBundles/Android/manifest   "Manifest.txt"
//     AssetBundles/Android/herocard   and one more for each bundled asset
#pragma once

#include <string>

#include "tools/pack/catalogue.h"

namespace tamberlode::pack {

// Bundles that an earlier pack left in the platform's folder are removed.
void WritePack(const Catalogue& catalogue, const std::string& folder, const std::string& platform);

}  // namespace tamberlode::pack
