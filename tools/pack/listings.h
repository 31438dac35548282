// The two lists of what the bundles hold: one for the asset loader and one for programmers.
#pragma once

#include <string>

#include "tools/pack/catalogue.h"

namespace tamberlode::pack {

// The text of "Manifest.txt", which leads from a short name to its bundle.
std::string AssetManifest(const Catalogue& catalogue);

// A header with the class ViewConst, which has a constant for every bundle and its asset.
std::string ViewConstHeader(const Catalogue& catalogue);

}  // namespace tamberlode::pack
