#pragma once

#include <vector>

#include "engine/core/random.h"
#include "framework/app/singleton.h"

namespace tamberlode {

class ValueDevianceEngine final : public Singleton<ValueDevianceEngine> {
public:
    // The amount, moved by a draw between the two limits, both included.
    static int CalculateDeviance(int amount, const std::vector<int>& devianceLimits) {
        const int end = SaturatingAdd(devianceLimits.at(1), 1);
        return SaturatingAdd(amount, random::Range(devianceLimits.at(0), end));
    }

    DESCRIBE(ValueDevianceEngine, Component)
};

}  // namespace tamberlode
