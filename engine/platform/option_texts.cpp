#include "engine/platform/option_texts.h"

#include <charconv>

#include "engine/core/errors.h"

namespace tamberlode {

std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, seed);
    if (read.ec != std::errc() || read.ptr != end) {
        throw ParseError("a seed is a whole number from 0 up");
    }
    return seed;
}

LaunchMode ParseLaunchMode(std::string_view text) {
    if (text == "release") return LaunchMode::Release;
    if (text == "developing") return LaunchMode::Developing;
    throw ParseError("the mode is \"release\" or \"developing\"");
}

}  // namespace tamberlode
