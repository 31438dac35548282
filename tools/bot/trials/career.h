// A player's whole way from a fresh save, without videos, until every level is open and every hero
// is owned.
//
// The bot plays its newest hero, mostly on the newest level and otherwise where rewards came last.
// It claims every reward, buys each hero as soon as it can, upgrades while that delays the next
// hero little, and changes the diamonds that it has no other use for.
#pragma once

#include "tools/bot/play/bot.h"

namespace tamberlode::bot {

struct Career {
    // A career that has not got there by then stops, and shows this number.
    static constexpr int kMostRuns = 400;

    int runsToAllLevels = kMostRuns;
    int runsToAllHeroes = kMostRuns;
    int turns = 0;

    int runs() const { return std::max(runsToAllLevels, runsToAllHeroes); }

    DESCRIBE(Career, void, runsToAllLevels, runsToAllHeroes, turns)
};

Career PlayCareer(Finger& finger, Policy policy, std::uint64_t seed);

}  // namespace tamberlode::bot
