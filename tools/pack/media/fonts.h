#pragma once

#include <string>
#include <vector>

#include "engine/assets/bundle_file.h"

namespace tamberlode::pack {

// The three fonts, cut down to printable ASCII and the other characters that stand in the texts,
// scenes and code below those folders. `scratchFile` may be overwritten.
std::vector<StoredObject> CutFonts(const std::vector<std::string>& folders,
                                   const std::string& scratchFile);

}  // namespace tamberlode::pack
