#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace tamberlode {

class ColorUtils {
public:
    // A placeholder: white, whatever the text.
    static Color StringToColor(std::string_view /*text*/) { return colors::kWhite; }
};

}  // namespace tamberlode
