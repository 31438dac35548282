// A 128-bit fingerprint of some bytes. It tells versions apart and shows damage; it is no defence
// against forgery.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/describe.h"

namespace tamberlode {

struct Hash128 {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    std::uint32_t d = 0;

    static Hash128 Of(std::string_view bytes);

    bool operator==(const Hash128&) const = default;

    static constexpr bool kIsTuple = true;
    DESCRIBE(Hash128, void, a, b, c, d)
};

}  // namespace tamberlode
