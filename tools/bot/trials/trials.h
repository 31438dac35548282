// Plays the real game many times over, without a window, each time on a save of its own that is
// thrown away afterwards. The player's save is never touched.
//
// The types must be registered, and the game must not have started in this process.
#pragma once

#include <string>
#include <vector>

#include "engine/services/launch.h"
#include "tools/bot/trials/career.h"

namespace tamberlode::bot {

struct HeroOffer {
    std::string id;
    std::string name;
    std::string price;
    int upgrades = 0;  // how many can be bought

    DESCRIBE(HeroOffer, void, id, name, price, upgrades)
};

struct Catalogue {
    std::vector<HeroOffer> heroes;
    std::vector<std::string> levelIds;

    DESCRIBE(Catalogue, void, heroes, levelIds)
};

struct Setup {
    std::string heroId;
    int upgrades = 0;
    std::string levelId;
    Policy policy = Policy::sensible;
};

struct Trials {
    // The seeds count up from its seed, or from 1. The saves lie inside its data folder, if any.
    LaunchOptions launch;
    int seeds = 1;
    int processes = 1;
    double waitingFrame = Finger::kTouchFrame;

    Catalogue ReadCatalogue() const;
    // For each setup, the outcome of each seed.
    std::vector<std::vector<Outcome>> PlayRuns(const std::vector<Setup>& setups) const;
    std::vector<Career> PlayCareers(Policy policy) const;
};

}  // namespace tamberlode::bot
