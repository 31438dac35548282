/*
 * Draws repeatable pseudo-random numbers. Next advances a 64-bit state and mixes it into 32 bits,
 * and both forms of Range build on it. The free functions share one source, seeded with 0 until
 * Seed is called, so each draw changes what later callers get.
 */
#include "engine/core/random.h"

namespace tamberlode {

RandomSource::RandomSource(std::uint64_t seed) : _state(seed) {}

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint32_t RandomSource::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, as the span of two ints can exceed an int.
    const auto count = static_cast<std::uint32_t>(std::int64_t{max} - min);
    // Draws below this would favour the small results.
    const std::uint32_t leastFair = (0 - count) % count;
    // For a count of 10, leastFair is 6: without draws 0 to 5, 4294967290 remain, a multiple of
    // 10.
    std::uint32_t draw = Next();
    while (draw < leastFair) draw = Next();
    return static_cast<int>(min + std::int64_t{draw % count});
}

float RandomSource::Range(float min, float max) {
    // Dividing by the largest draw lets unit reach 1, so max can come up.
    const double unit = Next() / static_cast<double>(UINT32_MAX);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

namespace random {
namespace {

RandomSource& source() {
    static RandomSource shared(0);
    return shared;
}

}  // namespace

void Seed(std::uint64_t seed) {
    source() = RandomSource(seed);
}

int Range(int min, int max) {
    return source().Range(min, max);
}

float Range(float min, float max) {
    return source().Range(min, max);
}

Vector3 InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws.
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points outside are drawn again, which keeps the spread even.
        if (point.Dot(point) <= 1) return point;
    }
}

std::string Guid() {
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x') c = "0123456789abcdef"[Range(0, 16)];
    }
    return guid;
}

}  // namespace random
}  // namespace tamberlode
