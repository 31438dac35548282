#include "engine/audio/vorbis.h"

#include <cstring>
#include <memory>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace tamberlode::vorbis {
namespace {

// The first page holds only the identification header, so its fields stand at fixed places.
constexpr std::size_t kHeaderAt = 28;
constexpr std::size_t kRateAt = 40;
constexpr std::string_view kHeader = "\x01vorbis";
// The start of a page that has the end-of-stream flag, alone or with that of a continued packet.
constexpr std::string_view kLastPages[] = {{"OggS\0\4", 6}, {"OggS\0\5", 6}};

template <class Number>
Number ReadAt(std::string_view stream, std::size_t position) {
    Number number = 0;
    if (stream.size() >= sizeof number && position <= stream.size() - sizeof number) {
        std::memcpy(&number, stream.data() + position, sizeof number);
    }
    return number;
}

}  // namespace

float Length(std::string_view stream) {
    const auto rate = ReadAt<std::int32_t>(stream, kRateAt);
    if (rate <= 0 || stream.substr(kHeaderAt, kHeader.size()) != kHeader) return 0;
    for (const std::string_view start : kLastPages) {
        const std::size_t page = stream.rfind(start);
        if (page == stream.npos) continue;
        return static_cast<float>(ReadAt<std::uint32_t>(stream, page + start.size())) / rate;
    }
    return 0;
}

std::optional<Samples> Decode(std::string_view stream) {
    if (Length(stream) == 0) return std::nullopt;
    Samples samples;
    short* decoded = nullptr;
    const int count = stb_vorbis_decode_memory(
        reinterpret_cast<const unsigned char*>(stream.data()), static_cast<int>(stream.size()),
        &samples.channels, &samples.rate, &decoded);
    const std::unique_ptr<short, void (*)(void*)> owner(decoded, &free);
    if (count <= 0 || samples.channels > 2) return std::nullopt;
    samples.interleaved.assign(decoded, decoded + count * samples.channels);
    return samples;
}

}  // namespace tamberlode::vorbis
