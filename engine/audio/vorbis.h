// Reads Ogg Vorbis streams.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tamberlode::vorbis {

struct Samples {
    int channels = 1;
    int rate = 0;
    std::vector<std::int16_t> interleaved;
};

// In seconds, from the first and last page alone. 0 for what is no whole stream.
float Length(std::string_view stream);

// None for a broken stream, or one of more than two channels.
std::optional<Samples> Decode(std::string_view stream);

}  // namespace tamberlode::vorbis
