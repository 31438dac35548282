// What a player does between runs. Each errand goes by taps from the menu and back to it, and
// throws if the save does not then show what was asked for.
#pragma once

#include <string>

#include "tools/bot/play/finger.h"

namespace tamberlode::bot {

// Answers whether any were due.
bool ClaimRewards(Finger& finger, const std::string& levelId);

void UnlockHero(Finger& finger, const std::string& heroId);
void UpgradeHero(Finger& finger, const std::string& heroId);
void ChooseHero(Finger& finger, const std::string& heroId);

// Takes the shop's largest offer, which has the best rate.
constexpr int kDiamondsForBestRate = 30;
void ChangeDiamonds(Finger& finger);

}  // namespace tamberlode::bot
