// Each plays its trials, prints a table on standard output, and answers with the turns played.
#pragma once

#include <cstdint>

#include "tools/bot/trials/trials.h"

namespace tamberlode::bot {

// A line for each setup.
std::int64_t PrintRuns(const Trials& trials, const std::vector<Setup>& setups);

// Every hero on every level, with that many upgrades or as many as the hero can have.
std::int64_t PrintHeroes(const Trials& trials, const Catalogue& catalogue, int upgrades,
                         Policy policy);

std::int64_t PrintCareers(const Trials& trials, Policy policy);

}  // namespace tamberlode::bot
