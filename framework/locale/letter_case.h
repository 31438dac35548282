// Changes the case of a text in any alphabet, the same way on every device.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/describe.h"

namespace tamberlode {

// Title leaves a word that is all capitals as it is.
enum class ModifierType { None, LowerCase, UpperCase, Title, FirstCapital };
DESCRIBE_ENUM(ModifierType, None, LowerCase, UpperCase, Title, FirstCapital)

std::string ChangeCase(std::string_view text, ModifierType modifier);

}  // namespace tamberlode
