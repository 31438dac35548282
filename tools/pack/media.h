// Gathers the assets that need no checking here, since the build has prepared them.
#pragma once

#include <optional>

#include "tools/pack/catalogue.h"
#include "tools/pack/sources.h"

namespace tamberlode::pack {

enum class Resolutions { All, LargeOnly };

// Pictures, fonts, sounds and plain texts.
void AddMedia(Catalogue& catalogue, const Sources& sources, Resolutions resolutions);

// Why the packed fonts cannot show a text, or none when they can.
std::optional<std::string> WhyNotShowable(std::string_view text);

}  // namespace tamberlode::pack
