// The player's progress. These fields, in this order and spelling, are the save file's format.
#pragma once

#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ordered_map.h"

namespace tamberlode {

// Every player has these two from the start.
inline constexpr char kFirstHeroId[] = "0";
inline constexpr char kFirstLevelId[] = "10001";

struct HeroUpgrades {
    std::string HeroId;
    int upgradeLevel = 0;

    DESCRIBE(HeroUpgrades, void, HeroId, upgradeLevel)
};

struct UserData {
    std::string currentHeroId;
    int coins = 0;
    int diamends = 0;
    std::vector<HeroUpgrades> heroUpgrades;  // one for each hero owned
    // By level id:
    OrderedMap<std::string, int> dilaoScore;                  // the best score
    OrderedMap<std::string, bool> endlessLevelLock;           // true: open
    OrderedMap<std::string, std::vector<int>> endlessReward;  // the scores whose reward is claimed

    // 0 for a level that has never been played.
    int BestScore(const std::string& levelId) const {
        const int* best = dilaoScore.Find(levelId);
        return best ? *best : 0;
    }

    DESCRIBE(UserData, void, currentHeroId, coins, diamends, heroUpgrades, dilaoScore,
             endlessLevelLock, endlessReward)
};

}  // namespace tamberlode
