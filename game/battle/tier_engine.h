// Counts the cards dealt in this battle scene, and makes enemies stronger by that count.
#pragma once

#include "framework/app/singleton.h"

namespace tamberlode {

class TierEngine final : public Singleton<TierEngine> {
public:
    int PassCard = 0;  // includes the card being dealt, and draws that gave none

    int GetCurrentEnemyLevel() const;

private:
    int _tierIncrement = 20;

    DESCRIBE(TierEngine, Component, PassCard, _tierIncrement)
};

}  // namespace tamberlode
