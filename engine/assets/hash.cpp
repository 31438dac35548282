/*
 * Computes a fingerprint in two 64-bit halves, eight bytes at a time. Stored bundles carry its
 * results, so changing any step makes them fail their check.
 */
#include "engine/assets/hash.h"

#include <algorithm>
#include <cstring>

namespace tamberlode {
namespace {

constexpr std::uint64_t kOddLow = 0x9E3779B97F4A7C15;
constexpr std::uint64_t kOddHigh = 0xD1B54A32D192ED03;

// Each step can be undone, so a change to one word always changes the result.
std::uint64_t Stir(std::uint64_t state, std::uint64_t word, std::uint64_t odd) {
    // An odd factor has an inverse modulo 2 to the 64th, so the product loses nothing.
    state = (state ^ word) * odd;
    return state ^ (state >> 29);
}

}  // namespace

Hash128 Hash128::Of(std::string_view bytes) {
    const std::size_t size = bytes.size();
    // The size goes in because the last word is padded with zeros; without it, "a" and "a"
    // followed by a zero byte would match.
    std::uint64_t low = Stir(1, size, kOddLow);
    std::uint64_t high = 1;
    for (std::size_t at = 0; at < size; at += sizeof low) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof word, size - at));
        low = Stir(low, word, kOddLow);
        high = Stir(high, low, kOddHigh);
    }
    const auto half = [](std::uint64_t value) { return static_cast<std::uint32_t>(value); };
    return {half(low), half(low >> 32), half(high), half(high >> 32)};
}

}  // namespace tamberlode
