#pragma once

#include <string>
#include <vector>

#include "engine/assets/bundle_file.h"

namespace tamberlode::pack {

// The texture of an SVG file and, unless it is only a texture, its sprite. The name of the folder
// that the file is in decides how large it is drawn.
std::vector<StoredObject> DrawPicture(const std::string& svgPath);

}  // namespace tamberlode::pack
