// Launch options as a command line or a query string gives them. Bad text is a ParseError that says
// what was expected.
#pragma once

#include <string_view>

#include "engine/services/launch.h"

namespace tamberlode {

std::uint64_t ParseSeed(std::string_view text);
LaunchMode ParseLaunchMode(std::string_view text);

}  // namespace tamberlode
