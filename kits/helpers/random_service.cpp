/*
 * Hands out integer draws from the engine's generator or from a preset list. Range chooses the
 * source: fresh draws pass through DispatchRandom to the listeners, while list entries skip it.
 * The switch and the list are static, so the whole program shares them. FixRandom stands apart and
 * keeps its own state.
 */
#include "kits/helpers/random_service.h"

#include "engine/core/errors.h"
#include "engine/core/random.h"

namespace tamberlode {
namespace {

constexpr int kStepsInOne = 10000;

}  // namespace

int RandomService::Range(int min, int max) {
    return s_isFixedRandom ? GetFixedRandom() : DispatchRandom(random::Range(min, max));
}

int RandomService::GetRandReal(int min, int max) {
    // Range leaves out its end, so one more makes max itself possible. A fixed list ignores the
    // bounds and takes this way whatever max is.
    if (s_isFixedRandom || max < INT32_MAX) return Range(min, SaturatingAdd(max, 1));
    // No end lies beyond the largest int, so the draw is made one lower.
    return DispatchRandom(random::Range(SaturatingSubtract(min, 1), max) + 1);
}

float RandomService::Range01() {
    // Since the whole step is what gets recorded, a list played back here must hold steps: 2500
    // gives 0.25.
    return static_cast<float>(GetRandReal(0, kStepsInOne)) / kStepsInOne;
}

int RandomService::RangeRegionI(int seed, int region) {
    return GetRandReal(SaturatingSubtract(seed, region), SaturatingAdd(seed, region));
}

int RandomService::RangeRegionF(int seed, float rate) {
    return RangeRegionI(seed, Truncate(static_cast<float>(seed) * rate));
}

void RandomService::SetRandomList(const std::vector<int>& list) {
    // Set even for an empty list, after which the next draw throws.
    s_isFixedRandom = true;
    s_randomList.assign(list.begin(), list.end());
}

int RandomService::GetFixedRandom() {
    if (s_randomList.empty()) throw RangeError("RandomService Exception no RandomList!");
    const int next = s_randomList.front();
    s_randomList.pop_front();
    return next;
}

int RandomService::DispatchRandom(int random) {
    OnRandomCreat(random);
    return random;
}

void RandomService::FixRandom::SetFixRandomParm(int a, int b, int c) {
    if (c == 0) throw RangeError("A FixRandom cannot divide by 0");
    m_randomA = a;
    m_randomB = b;
    m_randomC = c;
}

int RandomService::FixRandom::GetFixRandom() {
    // The wrap at 32 bits is part of the sequence.
    const auto wrapped =
        static_cast<std::int32_t>(std::int64_t{m_randomA} * m_RandomSeed + m_randomB);
    // The result is both the output and the next seed, within [0, |c|). With the default
    // parameters a seed of 1 gives 9301 + 49297 = 58598. The remainder is taken in 64 bits because
    // the smallest int divided by -1 does not fit in 32.
    m_RandomSeed = static_cast<int>(std::abs(std::int64_t{wrapped} % m_randomC));
    return m_RandomSeed;
}

int RandomService::FixRandom::Range(int min, int max) {
    if (max <= min) return min;
    // The width of the range can exceed an int, hence 64 bits. After a seed of 1, Range(10, 20)
    // gives 10 + 58598 % 10 = 18.
    return static_cast<int>(min + GetFixRandom() % (std::int64_t{max} - min));
}

}  // namespace tamberlode
