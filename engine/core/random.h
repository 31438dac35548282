// The one source of chance. The same seed gives the same draws on every platform, provided that no
// two draws stand among the arguments of one call, whose order the compiler may choose.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/vector.h"

namespace tamberlode {

// A stream of its own, for tools and tests that must not disturb the game's.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);

    std::uint32_t Next();
    // From [min, max); min when the range is empty.
    int Range(int min, int max);
    // From [min, max].
    float Range(float min, float max);

private:
    std::uint64_t _state = 0;
};

namespace random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
Vector3 InsideUnitSphere();

// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string Guid();

}  // namespace random
}  // namespace tamberlode
