#pragma once

#include "framework/locale/global_localisation.h"

namespace tamberlode {

// The text of a key in the player's language, with {0}, {1}, ... filled in if any are given. A key
// without a text gives the empty one.
template <class... Parameters>
std::string Localised(std::string_view key, const Parameters&... parameters) {
    const std::string text = GlobalLocalisation::GetText(key).value_or("");
    return sizeof...(parameters) == 0 ? text : Format(text, parameters...);
}

}  // namespace tamberlode
