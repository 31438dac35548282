// Launch options as a command line or a query string gives them. Bad text is a ParseError that says
// what was expected.
#pragma once

#include <string>
#include <string_view>

#include "engine/services/launch.h"

namespace tamberlode {

std::uint64_t ParseSeed(std::string_view text);
LaunchMode ParseLaunchMode(std::string_view text);
// One of the application's languages, by its name or a locale of it, in any case: "english" and
// "zh_CN.UTF-8" give "English" and "Chinese".
std::string ParseLanguage(std::string_view text);

}  // namespace tamberlode
