// Draws that can be recorded and played back. Each is told to OnRandomCreat; once a list has been
// set, draws come from that list for good, whatever their bounds, and nobody is told.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/callback.h"

namespace tamberlode {

using RandomHandel = Callback<void(int random)>;

class RandomService {
public:
    // A generator of its own, whose sequence stored values rely on.
    class FixRandom {
    public:
        explicit FixRandom(int seed) : m_RandomSeed(seed) {}

        void SetFixRandomSeed(int seed) { m_RandomSeed = seed; }
        // A `c` of 0 is a RangeError.
        void SetFixRandomParm(int a, int b, int c);

        int GetFixRandom();
        // From [min, max). An empty range gives min and draws nothing.
        int Range(int min, int max);

    private:
        int m_RandomSeed;
        int m_randomA = 9301;
        int m_randomB = 49297;
        int m_randomC = 233280;
    };

    static inline RandomHandel OnRandomCreat;

    // From [min, max).
    static int GetRand(int min, int max) { return Range(min, max); }
    static int Range(int min, int max);
    // From [min, max].
    static int GetRandReal(int min, int max);
    // In steps of 0.0001, both ends included. It is the step that is recorded.
    static float Range01();
    // Up to `region`, or the whole part of seed * rate, away from the seed.
    static int RangeRegionI(int seed, int region);
    static int RangeRegionF(int seed, float rate);

    // A draw after the list has run out is a RangeError.
    static void SetRandomList(const std::vector<int>& list);
    static int GetRandomListCount() { return static_cast<int>(s_randomList.size()); }

private:
    static int GetFixedRandom();
    static int DispatchRandom(int random);

    static inline bool s_isFixedRandom = false;
    static inline std::deque<int> s_randomList;
};

}  // namespace tamberlode
