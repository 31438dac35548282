// PNG and TrueType files store their numbers highest byte first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tamberlode::pack {

inline std::string BigEndian(std::uint32_t number, int size = 4) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(number >> (8 * size));
    return bytes;
}

inline std::uint32_t FromBigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

}  // namespace tamberlode::pack
